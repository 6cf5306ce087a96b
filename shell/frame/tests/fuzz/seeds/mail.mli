[mail]
message=2
num_message=2
last_message=3
1_state=2
1_date=15-04-2003/09:30
1_name=Office
1_text=Lunch at one?
3_state=1
3_date=x
3_name=y
3_text=z
