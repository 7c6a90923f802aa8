// The cheque through the fiscal printer's cheque station, against a fake
// of the narrow interface the fiscal-printer component will implement.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "devices/cheque/ReviRIV.h"
#include "devices/cheque/VozuECFCheque.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {
namespace {

// Stands in for the fiscal printer: the tests set its answers through the public fields and read
// back what it was asked to print.
class TECFChequeFalso : public TVozuECFCheque {
 public:
  bool Ativo() const override { return EstaAtivo; }
  bool ChequePronto() override {
    ++Perguntas;
    return Pronto;
  }
  void ImprimeCheque(const std::string& ABanco, double AValor, const std::string& AFavorecido,
                     const std::string& ACidade, vero::rtl::TDateTime AData, const std::string& AObservacao) override {
    // std::to_string writes six decimals, so 99.9 appears as 99.900000 in the expected text.
    Impresso = ABanco + "|" + std::to_string(AValor) + "|" + AFavorecido + "|" + ACidade + "|" +
               vero::rtl::FormatDateTime("dd/mm/yyyy", AData) + "|" + AObservacao;
  }
  bool EstaAtivo = true;
  bool Pronto = false;
  int Perguntas = 0;
  std::string Impresso;
};

// Returns the message of the exception f throws. A call that throws nothing gives a text no test
// expects, so the comparison fails readably; other exception types pass through to the test.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "(sem erro)";
}

// Linking the fiscal printer is enough to choose the model. From then on the port stays empty, and
// both the cheque query and the printing go to the linked object.
TEST(ChequeECF, LigacaoEscolheOModeloEImprimePelaImpressoraFiscal) {
  TECFChequeFalso ecf;
  TReviRIV chq;
  // Set before the link, to show that SetECF clears a port already chosen.
  chq.SetPorta("COM2");
  chq.SetECF(&ecf);
  EXPECT_EQ(chq.Modelo(), TReviRIVModelo::chqImpressoraECF);
  EXPECT_EQ(chq.ModeloStr(), "ECF 2 estações");
  // No port of its own.
  EXPECT_EQ(chq.Porta(), "");
  chq.SetPorta("COM3");
  EXPECT_EQ(chq.Porta(), "");

  EXPECT_FALSE(chq.ChequePronto());
  ecf.Pronto = true;
  EXPECT_TRUE(chq.ChequePronto());
  // Two queries reached the printer, so the first answer was not kept and reused.
  EXPECT_EQ(ecf.Perguntas, 2);

  chq.SetBanco("341");
  chq.SetValor(99.9);
  chq.SetFavorecido("Beltrano");
  chq.SetCidade("Itu");
  chq.SetObservacao("Nominal");
  chq.SetData(vero::rtl::EncodeDate(2026, 7, 9));
  chq.ImprimirCheque();
  EXPECT_EQ(ecf.Impresso, "341|99.900000|Beltrano|Itu|09/07/2026|Nominal");
  // The cheque component itself is not left active after printing.
  EXPECT_FALSE(chq.Ativo());
}

TEST(ChequeECF, ImpressoraFiscalInativaOuAusente) {
  // Held by a pointer so that it can be destroyed while chq lives on.
  auto ecf = std::make_unique<TECFChequeFalso>();
  ecf->EstaAtivo = false;
  TReviRIV chq;
  chq.SetECF(ecf.get());
  EXPECT_EQ(Mensagem([&] { chq.ImprimirCheque(); }),
            "Para usar Imp.Cheques \"chqImpressoraECF\", VozuECF deve estar Ativo");
  // The refusal comes before any data reaches the printer.
  EXPECT_EQ(ecf->Impresso, "");
  // A fiscal printer freed is forgotten; the model stays and refuses.
  ecf.reset();
  // The fake has no destructor code of its own, so the link is cleared by the classes under test.
  // Without that, chq would keep a pointer to a destroyed object.
  EXPECT_EQ(chq.ECF(), nullptr);
  EXPECT_EQ(chq.Modelo(), TReviRIVModelo::chqImpressoraECF);
  EXPECT_EQ(Mensagem([&] { chq.ImprimirCheque(); }),
            "Para Imp.Cheques \"chqImpressoraECF\", ReviRIV deve estar ligado a um componente VozuECF");
  // The query is refused with the same message as the printing.
  EXPECT_EQ(Mensagem([&] { chq.ChequePronto(); }),
            "Para Imp.Cheques \"chqImpressoraECF\", ReviRIV deve estar ligado a um componente VozuECF");
}

}  // namespace
}  // namespace vero::devices
