<?php

namespace App\Http\Middleware;

use Closure;
use Illuminate\Http\Request;
use Symfony\Component\HttpFoundation\AcceptHeader;
use Symfony\Component\HttpFoundation\Response;

/**
 * Gzips JSON and text replies for clients that accept it (browsers and the
 * desktop webview do): a catalogue of thousands of products shrinks about
 * tenfold on the wire. Small, binary, streamed or already encoded replies
 * pass unchanged.
 */
class CompressResponse
{
    private const MIN_BYTES = 1024;

    // Fast over strong: JSON's repeated keys compress well at any level, and the big lists are sent often.
    private const LEVEL = 1;

    public function handle(Request $request, Closure $next): Response
    {
        $response = $next($request);
        $content = $response->getContent();
        if (!is_string($content) || !$this->compressible($response, $content)) {
            return $response;
        }
        $response->headers->set('Vary', 'Accept-Encoding', false);
        if (!$this->acceptsGzip($request) || $request->isMethod('HEAD')) {
            return $response;
        }
        $compressed = gzencode($content, self::LEVEL);
        if ($compressed === false) {
            return $response;
        }
        $response->setContent($compressed);
        $response->headers->set('Content-Encoding', 'gzip');
        $response->headers->set('Content-Length', (string) strlen($compressed));

        return $response;
    }

    private function compressible(Response $response, string $content): bool
    {
        $type = (string) $response->headers->get('Content-Type');

        return function_exists('gzencode')
            && strlen($content) >= self::MIN_BYTES
            && !$response->headers->has('Content-Encoding')
            && (str_contains($type, 'json') || str_starts_with($type, 'text/'));
    }

    private function acceptsGzip(Request $request): bool
    {
        $gzip = AcceptHeader::fromString((string) $request->headers->get('Accept-Encoding'))->get('gzip');

        return $gzip !== null && $gzip->getQuality() > 0;
    }
}
