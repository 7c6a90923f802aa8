#include "documents/core/xml/VozuDFeException.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace vero::documents {
namespace {

using vero::foundation::EVozuException;

static_assert(std::is_base_of_v<EVozuException, EVozuDFeException>);
static_assert(std::is_base_of_v<EVozuDFeException, EVozuDFeExceptionNoPrivateKey>);
static_assert(std::is_base_of_v<EVozuDFeException, EVozuDFeExceptionTimeOut>);

// A family's own class, declared the way every family does.
class EVozuFamiliaException : public EVozuDFeException {
 public:
  using EVozuDFeException::EVozuDFeException;
};

TEST(VozuDFeException, UTF8LiteralReadsBackUnchanged) {
  const EVozuDFeException e("Certificado não informado ou inválido");
  EXPECT_EQ(e.Message(), "Certificado não informado ou inválido");
}

TEST(VozuDFeException, Windows1252LiteralIsConverted) {
  const EVozuDFeException e("Certificado n\xE3o informado");
  EXPECT_EQ(e.Message(), "Certificado não informado");
}

TEST(VozuDFeException, CreateTextoKeepsTheTextAsGiven) {
  // Already converted text is not converted a second time ...
  const EVozuDFeException a(CreateTexto, "Rejeição: Duplicidade de NF-e");
  EXPECT_EQ(a.Message(), "Rejeição: Duplicidade de NF-e");
  // ... and outside bytes that are not UTF-8 are not touched either.
  const EVozuDFeException b(CreateTexto, "Rejei\xE7\xE3o");
  EXPECT_EQ(b.Message(), "Rejei\xE7\xE3o");
}

TEST(VozuDFeException, DescendantsCarryBothConstructorsAndAreCaughtAsBase) {
  try {
    throw EVozuDFeExceptionTimeOut("Tempo de espera esgotado");
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Tempo de espera esgotado");
    EXPECT_NE(dynamic_cast<const EVozuDFeExceptionTimeOut*>(&e), nullptr);
  }
  try {
    throw EVozuFamiliaException(CreateTexto, "Chave privada n\xE3o acess\xEDvel");
  } catch (const EVozuException& e) {
    EXPECT_EQ(e.Message(), "Chave privada n\xE3o acess\xEDvel");
  }
  const EVozuDFeExceptionNoPrivateKey k("Chave privada não acessível");
  EXPECT_STREQ(k.what(), "Chave privada não acessível");
}

TEST(VozuDFeException, MalformedUTF8IsTreatedAsWindows1252) {
  // An overlong form and a lone continuation byte are not UTF-8.
  EXPECT_EQ(EVozuDFeException("\xC0\xAF").Message(), "À¯");
  EXPECT_EQ(EVozuDFeException("a\x80").Message(), "a€");
}

}  // namespace
}  // namespace vero::documents
