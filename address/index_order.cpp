/*
 * Steps through the selected index from its first entry, noting the current record number each
 * time; without a first entry the list stays empty.
 */
#include "address/index_order.h"

#include "address/address_record.h"
#include "store/engine/record_table.h"

std::vector<std::int32_t> RecordNumbersInIndexOrder(RecordTable& table) {
  std::vector<std::int32_t> order;
  AddressRecord record;
  if (table.First(&record) == 0) {
    do {
      order.push_back(table.CurrentRecordNumber());
    } while (table.Next() != -1);
  }
  return order;
}
