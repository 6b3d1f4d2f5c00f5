set(ARGS --refuse control:Reduction)
