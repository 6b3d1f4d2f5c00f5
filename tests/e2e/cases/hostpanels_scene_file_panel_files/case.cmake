set(EXPECT_FILES controls.txt expected_controls.txt
                 empty.dump expected_empty.dump
                 panel.svg expected_panel.svg)
