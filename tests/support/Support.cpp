// Shared test harness helpers live in tests/support.
