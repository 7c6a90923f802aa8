// The ECF family on the real program driving a Bematech printer: the
// simulated printer runs in this process on one end of a pseudo-terminal
// pair, the program's [ECF] port is the other end. Answers are compared
// whole and the sale judged by the simulated printer's own state.

#include "ECFBematechCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::fiscal_printer::sim::TEstadoFiscal;
using vero::fiscal_printer::sim::TSimBematech;

class ECFBematech : public ECFBematechCaixaPreta {
 protected:
  std::unique_ptr<Cliente> Iniciar(const std::string& outras = "") {
    return ECFCaixaPreta::Iniciar(SecaoECF() + outras);
  }
};

TEST_F(ECFBematech, VendaCurtaEReducaoZ) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 2 x 10.50 at 18 % and 7.99 at 12 % less 1.00, 30.00 paid in cash.
  Conferir(*c, {
                   {"ECF.Modelo", Ok("ecfBematech")},
                   {"ECF.Ativar", Ok("")},
                   {"ECF.Estado", Ok("estLivre")},
                   {"ECF.AbreCupom(12345678909)", Ok("")},
                   {"ECF.VendeItem(789,Arroz,18,2,10.50,0,UN)", Ok("")},
                   {"ECF.VendeItem(790,Feijao,12,1,7.99)", Ok("")},
                   {"ECF.DescontoAcrescimoItemAnterior(1,D,$,2)", Ok("")},
                   {"ECF.SubtotalizaCupom", Ok("")},
                   {"ECF.Subtotal", Ok("27,99")},
                   {"ECF.EfetuaPagamento(01,30)", Ok("")},
                   {"ECF.FechaCupom(Volte sempre)", Ok("")},
                   {"ECF.Estado", Ok("estLivre")},
                   {"ECF.NumCupom", Ok("000001")},
                   {"ECF.TotalTroco", Ok("2,01")},
                   {"ECF.GrandeTotal", Ok("28,99")},
               });
  Estado([](TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.COO, 1);
    EXPECT_EQ(e.Dia.Troco, 201);
    EXPECT_EQ(e.Dia.Descontos, 100);
    EXPECT_EQ(e.Formas[0].Total, 3000);
    return 0;
  });
  Conferir(*c, {
                   {"ECF.ReducaoZ", Ok("")},
                   {"ECF.NumCRZ", Ok("0001")},
               });
  Estado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.CRZ, 1);
    EXPECT_EQ(e.Dia.Troco, 0) << "the day's totals start again after the Z";
    return 0;
  });
}

// [RFD] GerarRFD links the record component: activating the printer makes
// its folder, identifier table and the printer's own state file. The
// program has no software-house data to give it, so a receipt is refused
// with the component's own message. Without GerarRFD nothing is written.
TEST_F(ECFBematech, SecaoRFDLigaOsRegistrosAImpressora) {
  const std::string semSH =
      "Dados da Software House incompletos. \r\n\r\nFavor informar ao VozuRFD os campos: \r\n"
      "SH_RazaoSocial, SH_CNPJ, \r\nSH_NomeAplicativo, SH_VersaoAplicativo";
  for (const bool gerar : {true, false}) {
    SCOPED_TRACE(gerar ? "GerarRFD=1" : "GerarRFD=0");
    const std::string dir = Home() + (gerar ? "rfd-sim" : "rfd-nao");
    auto c = Iniciar("[RFD]\r\nGerarRFD=" + std::string(gerar ? "1" : "0") + "\r\nDirRFD=" + dir +
                     "\r\nIgnoraECF_MFD=0\r\n");
    ASSERT_TRUE(c);
    Conferir(*c, {
                     {"ECF.Ativar", Ok("")},
                     {"ECF.AbreCupom", gerar ? Erro(semSH) : Ok("")},
                     {"ECF.Estado", Ok(gerar ? "estLivre" : "estVenda")},
                 });
    const auto arquivos = Arquivos(dir);
    if (!gerar) {
      EXPECT_TRUE(arquivos.empty()) << ::testing::PrintToString(arquivos);
    } else {
      const auto tem = [&](const std::string& fim) {
        return std::any_of(arquivos.begin(), arquivos.end(), [&](const std::string& a) {
          return a.size() >= fim.size() && a.compare(a.size() - fim.size(), fim.size(), fim) == 0;
        });
      };
      EXPECT_TRUE(tem("rfdid.ini")) << ::testing::PrintToString(arquivos);
      EXPECT_TRUE(tem("/VozuRFD.ini")) << ::testing::PrintToString(arquivos);
    }
    if (!gerar) Conferir(*c, {{"ECF.CancelaCupom", Ok("")}});
    c.reset();
    Programa().Matar();
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
