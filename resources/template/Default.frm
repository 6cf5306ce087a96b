<<Title>> <<First_Name>> <<Last_Name>>
<<Work_Company>>
<<Work_Street_Address>>
<<Work_City>> <<Work_State_Province>> <<Work_Zip_Postal_Code>>
<<Work_Country>>

<<DATE>>

Dear <<Title>> <<Last_Name>>,

Thank you for the time you gave us. We have put together the points we spoke about and will
send the details in the coming days.

Should you have any question in the meantime, please call me on <<MY_Phone>> or write to
<<MY_Email>>.

Yours sincerely,

<<MY_First_Name>> <<MY_Last_Name>>
<<MY_Company>>
<<MY_Address>>
