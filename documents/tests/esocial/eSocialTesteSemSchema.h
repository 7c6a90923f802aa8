#pragma once
// The table events the S-1.x layouts dropped: the INI reading signs the
// event, then validates it against the error schema, which no folder has.

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"

namespace vero::documents::esocial::teste {

// Reads the INI into the event, expecting the missing-schema failure of
// the S-1.3 folder; the event keeps its signed text.
template <typename E>
void LerIniSemSchema(E& evento, const std::string& ini) {
  try {
    evento.LerArqIni(ini);
    ADD_FAILURE() << "validated without a schema";
  } catch (const std::exception& x) {
    EXPECT_EQ(std::string(x.what()),
              "Arquivo \r\n" + kSchemasEvento + "v_S_01_03_00/Erro-v_S_01_03_00.xsd\r\nNão encontrado");
  }
}

}  // namespace vero::documents::esocial::teste
