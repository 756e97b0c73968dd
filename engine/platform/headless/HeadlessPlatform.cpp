// Headless backend: filled in with the runtime core.
