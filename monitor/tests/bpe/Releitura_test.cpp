// A signed ticket of the published sample's shape turned into INI by
// LerBPe and built again by CriarBPe: signed and validated it passes
// xmllint and xmlsec1 and holds the original's fields one for one; built
// without a signature it still carries the QR text it had. A ticket the
// schema refuses is an error when validation is asked for.

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "foundation/dates/TimeZoneConf.h"
#include "monitor/tests/bpe/ObjetoBPeTeste.h"
#include "testsupport/AmostrasDFe.h"
#include "testsupport/FolhasXml.h"
#include "testsupport/JuizAssinatura.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::bpe {
namespace {

const std::string kBilheteAssinado = std::string(VERO_TESTDATA_DIR) + "/bpe-releitura/bpe-assinado.xml";

// The ticket's leaves, the signature and the QR text left out when asked.
std::string Folhas(const std::string& xml, bool soBilhete) {
  std::string t;
  for (const std::string& f : vero::testsupport::FolhasXml(
           xml, soBilhete ? std::set<std::string>{"Signature", "infBPeSupl"} : std::set<std::string>{}))
    t += f + "\n";
  return t;
}

std::string QRCode(const std::string& xml) {
  std::smatch m;
  return std::regex_search(xml, m, std::regex("<qrCodBPe><!\\[CDATA\\[([^\\]]*)\\]\\]></qrCodBPe>")) ? m[1].str()
                                                                                                  : "<sem qrCodBPe>";
}

class ReleituraBPe : public ObjetoBPeTeste {
 protected:
  ReleituraBPe() : ObjetoBPeTeste("vero-bpe-releitura") {}
  void SetUp() override {
    ObjetoBPeTeste::SetUp();
    bpe.ConfiguracoesBPe().WebServices().TimeZoneConf().SetModoDeteccao(
        vero::foundation::TTimeZoneModoDeteccao::tzVKN);
  }
  std::string PrimeiraLinha(const std::string& s) const { return s.substr(0, s.find("\r\n")); }
  // The buyer without a country is the one alert (a code of 0 is alerted,
  // and written as no element).
  void SoOAlertaDoPais(const std::string& resposta) const {
    const size_t alertas = resposta.find("\r\nAlertas:");
    ASSERT_NE(alertas, std::string::npos) << resposta;
    EXPECT_EQ(resposta.substr(alertas), "\r\nAlertas:TAG:%TAGNIVEL% ID:#60/cPais(Código do País) - Conteúdo inválido.\r\n")
        << resposta;
  }

  const vero::testsupport::TJuizAssinatura juiz{
      vero::testsupport::CertificadoClienteSefaz(), vero::testsupport::cSenhaClienteSefaz,
      std::string(VERO_TESTDATA_DIR) + "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b/", "Id",
      "vero-bpe-releitura-juiz"};
  const std::string original = vero::documents::testes::LerArquivo(kBilheteAssinado);
};

TEST_F(ReleituraBPe, LidoComoINIECriadoDeNovoAssinadoPassaNosJuizesComOsMesmosCampos) {
  const std::string ini = Rodar("BPE.LerBPe(\"" + kBilheteAssinado + "\")");
  const std::string criado = Rodar("BPE.CriarBPe(\"" + ini + "\",0,1)");
  SoOAlertaDoPais(criado);
  const std::string refeito = vero::documents::testes::LerArquivo(PrimeiraLinha(criado));
  EXPECT_EQ(juiz.Julgar(refeito, "infBPe", "bpe_v1.00.xsd"), "") << refeito;
  EXPECT_EQ(Folhas(refeito, true), Folhas(original, true)) << ini;
  // The new signature's QR text comes from the configured table.
  EXPECT_EQ(QRCode(refeito),
            "https://127.0.0.1/bpe/qrcode?chBPe=35260706157250000116630010000000011102030409&tpAmb=2");
}

TEST_F(ReleituraBPe, CriadoSemAssinarGuardaOQRCodeQueTinha) {
  const std::string ini = Rodar("BPE.LerBPe(\"" + kBilheteAssinado + "\")");
  const std::string criado = Rodar("BPE.CriarBPe(\"" + ini + "\")");
  SoOAlertaDoPais(criado);
  const std::string refeito = vero::documents::testes::LerArquivo(PrimeiraLinha(criado));
  EXPECT_EQ(Folhas(refeito, true), Folhas(original, true)) << ini;
  EXPECT_EQ(QRCode(refeito), QRCode(original));
}

// A name of one letter passes the writer's size rule (a single character
// below the minimum is not alerted) and fails the schema: refused when
// validation is asked for, written with no word when it is not.
TEST_F(ReleituraBPe, CriarComValidacaoRecusaOQueOEsquemaRecusa) {
  std::string ini = Rodar("BPE.LerBPe(\"" + kBilheteAssinado + "\")");
  ini = std::regex_replace(ini, std::regex("xNome=EMPRESA BP-E"), "xNome=E");
  try {
    const std::string r = Rodar("BPE.CriarBPe(\"" + ini + "\",0,1)");
    ADD_FAILURE() << "accepted: " << r;
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Falha na validação dos dados do Bilhete: 1", 0), 0u) << e.what();
  }
  SoOAlertaDoPais(Rodar("BPE.CriarBPe(\"" + ini + "\")"));
}

}  // namespace
}  // namespace vero::monitor::bpe
