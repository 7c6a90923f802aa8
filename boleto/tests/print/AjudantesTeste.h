#pragma once
// What the printers' tests share besides the PDF judges: the published PIX
// payloads by id and the message of the error a call raises.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "foundation/runtime/Exceptions.h"

namespace vero::boleto::teste {

inline std::string PayloadPIX(const char* id) {
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/pix/brcode_vectors.json");
  if (!f) ADD_FAILURE() << "sem os vetores PIX";
  for (const auto& v : nlohmann::json::parse(f))
    if (v["id"] == id) return v["payload"];
  ADD_FAILURE() << "sem o vetor " << id;
  return {};
}

// The message of what f raises, "(sem erro)" when it raises nothing.
template <typename F>
std::string Erro(F&& f) {
  try {
    f();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "(sem erro)";
}

}  // namespace vero::boleto::teste
