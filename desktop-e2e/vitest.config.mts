import { defineConfig } from "vitest/config";

// The real desktop window, one host at a time (the local server's port is fixed).
export default defineConfig({
  test: {
    include: ["desktop-e2e/**/*.desktop.ts"],
    environment: "node",
    fileParallelism: false,
    pool: "forks",
    testTimeout: 150_000,
    hookTimeout: 120_000,
  },
});
