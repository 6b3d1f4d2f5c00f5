set(EXPECT_FILES controls35.txt expected_controls35.txt
                 controls36.txt expected_controls36.txt
                 controls100.txt expected_controls100.txt)
