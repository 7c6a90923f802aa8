// A signed ticket of the published sample's shape (a buyer without IE, no
// CEP, a trip without a seat, no municipal pair, the QR text) read and
// written again, straight and through the INI layout: xmllint takes the
// result, its fields are the original's one for one, and the original
// signature still verifies over the rebuilt ticket, so nothing inside
// infBPe changed by a byte of its canonical form.

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <set>
#include <string>
#include <vector>

#include "documents/bpe/BPeClass.h"
#include "documents/bpe/BPeIniReader.h"
#include "documents/bpe/BPeIniWriter.h"
#include "documents/bpe/BPeXmlReader.h"
#include "documents/bpe/BPeXmlWriter.h"
#include "foundation/dates/TimeZoneConf.h"
#include "testsupport/AmostrasDFe.h"
#include "testsupport/FolhasXml.h"
#include "documents/tests/core_dfe/FusoDoEstado.h"
#include "testsupport/JuizAssinatura.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::documents::bpe {
namespace {

const std::string kBilheteAssinado = std::string(VERO_TESTDATA_DIR) + "/bpe-releitura/bpe-assinado.xml";

using vero::documents::testes::FusoDoEstado;

std::vector<std::string> Folhas(const std::string& xml, bool semAssinatura = false) {
  return vero::testsupport::FolhasXml(xml, semAssinatura ? std::set<std::string>{"Signature"} : std::set<std::string>{});
}

std::string Juntar(const std::vector<std::string>& v) {
  std::string r;
  for (const std::string& s : v) r += s + "\n";
  return r;
}

const vero::testsupport::TJuizAssinatura kJuiz{
    vero::testsupport::CertificadoClienteSefaz(), vero::testsupport::cSenhaClienteSefaz,
    std::string(VERO_TESTDATA_DIR) + "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b/", "Id", "vero-bpe-releitura"};

std::string Escrever(TBPe& b) {
  TBPeXmlWriter w(b);
  w.GerarXml();
  return w.Document().SaveToXml();
}

void LerXml(TBPe& b, const std::string& xml) {
  TBPeXmlReader r(b);
  r.SetArquivo(xml);
  r.LerXml();
}

TEST(BPeReleitura, OOriginalPassaNosJuizes) {
  const std::string original = vero::documents::testes::LerArquivo(kBilheteAssinado);
  EXPECT_EQ(kJuiz.Julgar(original, "infBPe", "bpe_v1.00.xsd"), "");
}

TEST(BPeReleitura, LidoEEscritoDeNovoGuardaOQueTinhaENadaMais) {
  FusoDoEstado fuso;
  const std::string original = vero::documents::testes::LerArquivo(kBilheteAssinado);
  TBPe b;
  LerXml(b, original);
  const std::string refeito = Escrever(b);
  EXPECT_EQ(Juntar(Folhas(refeito)), Juntar(Folhas(original)));
  EXPECT_EQ(kJuiz.Julgar(refeito, "infBPe", "bpe_v1.00.xsd"), "") << refeito;
}

TEST(BPeReleitura, PeloINIGuardaOQueTinhaENadaMais) {
  FusoDoEstado fuso;
  const std::string original = vero::documents::testes::LerArquivo(kBilheteAssinado);
  TBPe lido;
  LerXml(lido, original);
  const std::string ini = TBPeIniWriter(&lido).GravarIni();
  EXPECT_NE(ini.find("[infBPeSupl]\r\nqrCodBPe=https://"), std::string::npos) << ini;

  TBPe b;
  TBPeIniReader leitor(&b);
  leitor.Ambiente = 2;
  leitor.tpEmis = 1;
  leitor.LerIni(ini);
  const std::string semAssinatura = Escrever(b);
  EXPECT_EQ(Juntar(Folhas(semAssinatura)), Juntar(Folhas(original, true))) << ini;

  // Signed again with the same key over the same infBPe the signature is
  // the original's: it verifies over the rebuilt ticket.
  b.signature = lido.signature;
  const std::string refeito = Escrever(b);
  EXPECT_EQ(kJuiz.Julgar(refeito, "infBPe", "bpe_v1.00.xsd"), "") << refeito;
}

}  // namespace
}  // namespace vero::documents::bpe
