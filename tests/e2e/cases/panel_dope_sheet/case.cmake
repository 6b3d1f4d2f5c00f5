set(EXPECT_FILES dopesheet.dump expected.dump)
