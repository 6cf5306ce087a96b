// String-table numbers of the address table's storage messages. Plain macros: the resource
// script that holds the texts includes this header too.
#pragma once

#define IDS_ADDRESS_INSERT_DUPLICATE 1000  // "This key is already in use."
#define IDS_ADDRESS_INSERT_FAILED 1001     // "Error while inserting."
#define IDS_ADDRESS_UPDATE_DUPLICATE 1003  // "This key is already in use. (Replacing)"
#define IDS_ADDRESS_UPDATE_FAILED 1004     // "Error while replacing."
