/*
 * Hands out one ExchangeOptions, made on the first call and shared.
 */
#include "exchange/exchange_options.h"

ExchangeOptions& TheExchangeOptions() {
  static ExchangeOptions options;
  return options;
}
