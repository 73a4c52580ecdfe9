let context: AudioContext | null = null;

/** One short sine tone: a high one for a product found, a low one for an unknown code. Silent when audio is unavailable. */
export function scanBeep(found: boolean): void {
  try {
    const Ctx = window.AudioContext ?? (window as unknown as { webkitAudioContext?: typeof AudioContext }).webkitAudioContext;
    if (!Ctx) return;
    context ??= new Ctx();
    const [frequency, volume, seconds] = found ? [880, 0.15, 0.12] : [260, 0.2, 0.25];
    const oscillator = context.createOscillator();
    const gain = context.createGain();
    oscillator.type = 'sine';
    oscillator.frequency.value = frequency;
    gain.gain.value = volume;
    oscillator.connect(gain).connect(context.destination);
    oscillator.start();
    oscillator.stop(context.currentTime + seconds);
  } catch {
    // no sound is better than an error at the counter
  }
}
