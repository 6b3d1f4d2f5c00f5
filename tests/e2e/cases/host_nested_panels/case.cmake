set(TEST_MODULE panels)
