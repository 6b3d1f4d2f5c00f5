set(EXPECT_FILES band.dump expected-band.dump released.dump expected-released.dump)
