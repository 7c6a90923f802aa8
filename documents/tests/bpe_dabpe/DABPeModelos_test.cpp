// BP-e receipts beyond the Epson dialect: the issuer beside the logo in page
// mode (and stacked where the model has no page mode), the excess-baggage
// event, the Bematech bytes of each tag the ticket uses, and the offline
// QR signature read back from those bytes and judged by openssl.

#include "documents/bpe/dabpe/ZazoZUzERUDaREZUVU.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/tests/bpe_dabpe/ComponenteDABPeDeTeste.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devices/tests/posprinter/EnviosGravados.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe::dabpe {
namespace {

using vero::devices::TVozuPosPaginaCodigo;
using vero::devices::TVozuPosPrinter;
using vero::devices::TVozuPosPrinterModelo;
using vero::rtl::Currency;

// The same PFX signs the key inside the component and gives openssl its public key in
// BytesBematechPorTag, so both uses must keep pointing at one file.
const std::string kCertificado =
    std::string(VERO_TESTDATA_DIR) + "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx";
constexpr const char* kSenha = "nfephp";
// Emission type 2 (35th digit): the QR text carries the signature.
const char* kChaveOffLine = "31240512345678000195630010000001232000012340";

// Supplies the addresses the receipt prints. The QR text depends on the ticket and the certificate
// alone, so a test can call ObterURLQRCode again after printing and compare the result with the
// bytes sent.
class ComponenteModelos : public ComponenteDABPeDeTeste {
 public:
  std::string ObterURLConsulta(int, TVozuTipoAmbiente) override { return "https://bpe.exemplo.test/consulta"; }
  // The key, the environment and, for a contingency key (35th digit not
  // 1), the signature of the key.
  std::string ObterURLQRCode(const TBPe& ABPe) override {
    // The Id is the key with "BPe" in front. The prefix has to come off first, because the
    // position tested below counts from the first digit of the key.
    const std::string chave = ExtrairChaveAcesso(ABPe.infBPe.Id);
    std::string url = "https://bpe.exemplo.test/qrcode?chBPe=" + chave + "&tpAmb=" +
                      (ABPe.ide.tpAmb == TVozuTipoAmbiente::taHomologacao ? "2" : "1");
    // The size test keeps the index inside a short key. In kChaveOffLine index 34 holds 2, so a
    // signature is added; the key used by EventoExcessoBagagem holds 1 there and gets none.
    if (chave.size() > 34 && chave[34] != '1')
      url += "&sign=" + SSL().CalcularHash(chave, TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true);
    return url;
  }
  void SetDABPE(IBPeDABPE* AValue) override { dabpe = AValue; }
};

// The values must stay in step with the texts the tests expect: the CNPJ goes in as bare digits,
// for instance, and is expected as 12.345.678/0001-95. The contingency is told by the key passed
// in, not by a field of ide.
void PreencherBilhete(TBPe& b, const std::string& AChave) {
  b.infBPe.Id = "BPe" + AChave;
  b.ide.cUF = 31;
  b.ide.tpAmb = TVozuTipoAmbiente::taProducao;
  b.ide.serie = 1;
  b.ide.nBP = 123;
  b.ide.dhEmi = vero::rtl::EncodeDateTime(2024, 5, 10, 14, 30, 0, 0);
  b.emit.CNPJ = "12345678000195";
  b.emit.IE = "ISENTO";
  b.emit.xNome = "VIA X";
  b.emit.enderEmit.xLgr = "AV C";
  b.emit.enderEmit.nro = "100";
  b.emit.enderEmit.xCpl = "SALA 2";
  b.emit.enderEmit.xBairro = "FUNCIONARIOS";
  b.emit.enderEmit.xMun = "BELO HORIZONTE";
  b.emit.enderEmit.UF = "MG";
  b.infPassagem.xLocOrig = "BELO HORIZONTE";
  b.infPassagem.xLocDest = "SAO PAULO";
  b.infPassagem.infPassageiro.xNome = "MARIA SILVA";
  b.infPassagem.infPassageiro.tpDoc = TTipoDocumento::tdRG;
  b.infPassagem.infPassageiro.nDoc = "MG123456";
  // Fare and payment are both 150, so the ticket balances. The fare component is what prints the
  // line starting with "Tarifa".
  auto* c1 = b.infValorBPe.Comp.New();
  c1->tpComp = TTipoComponente::tcTarifa;
  c1->vComp = Currency::FromDouble(150);
  auto* p1 = b.pag.New();
  p1->tPag = TFormaPagamento::fpDinheiro;
  p1->vPag = Currency::FromDouble(150);
  b.procBPe.nProt = "131240000000001";
  b.procBPe.dhRecbto = vero::rtl::EncodeDateTime(2024, 5, 10, 14, 30, 5, 0);
}

// Splits at line feeds and keeps the piece after the last one even when it is empty, so the result
// has at least one entry: "a\nb\n" gives "a", "b" and "".
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t lf = texto.find('\n', pos);
    if (lf == std::string::npos) {
      out.push_back(texto.substr(pos));
      return out;
    }
    out.push_back(texto.substr(pos, lf - pos));
    pos = lf + 1;
  }
}

// Looks for the block as consecutive whole lines, so an extra line in between or a changed order
// makes it fail. Adding the block size to i, rather than subtracting it from the line count,
// avoids an unsigned wrap when the block is the longer of the two.
bool TemBloco(const std::vector<std::string>& linhas, const std::vector<std::string>& bloco) {
  for (std::size_t i = 0; i + bloco.size() <= linhas.size(); ++i)
    if (std::equal(bloco.begin(), bloco.end(), linhas.begin() + static_cast<long>(i))) return true;
  return false;
}

// A test calls Preparar first, then adjusts the printer, prints through dabpe and reads what
// reached enviados. The component holds the ticket or event, dabpe lays it out, and p turns the
// layout into what is sent.
class DABPeModelosTest : public ::testing::Test {
 protected:
  // Adds one more ticket at each call, while the tests look at bilhetes[0], so call it once per
  // test.
  void Preparar(TVozuPosPrinterModelo AModelo, const std::string& AChave = kChaveOffLine) {
    p.SetModelo(AModelo);
    // From here on what the printer sends is collected in enviados, which the tests read in place
    // of a device.
    vero::devices::test::GravarEnvios(p, enviados);
    p.SetControlePorta(true);
    p.SetCortaPapel(true);
    comp.bilhetes.push_back(std::make_unique<TBPe>());
    PreencherBilhete(*comp.bilhetes[0], AChave);
    dabpe.SetPosPrinter(&p);
    dabpe.SetDedoVAd(&comp);
    dabpe.SetSistema("SISTEMA X");
    // The default key is a contingency one, so building its QR text signs the key; the library,
    // the PFX and its password must be set before printing.
    comp.Configuracoes().Geral().SetSSLLib(TSSLLib::libOpenSSL);
    comp.Configuracoes().Certificados().SetArquivoPFX(kCertificado);
    comp.Configuracoes().Certificados().SetSenha(kSenha);
  }
  // Leaves the tags untranslated in the output, so a test can compare layout lines as text. UTF-8
  // keeps accented words such as "Descrição" equal to the literals in this source, and the column
  // count decides where lines wrap.
  void SoTags(int colunas) {
    p.SetTraduzirTags(false);
    p.SetPaginaDeCodigo(TVozuPosPaginaCodigo::pcUTF8);
    p.SetColunasFonteNormal(colunas);
  }
  std::vector<std::string> Impresso() {
    // A receipt or event must go out in a single send. EXPECT is used because ASSERT cannot return
    // from a function with a result, hence the separate test for empty before back().
    EXPECT_EQ(enviados.size(), 1u);
    if (enviados.empty()) return {};
    // without the dialect's start-up commands
    std::string s = enviados.back();
    // If the text holds no '<', find gives npos and the whole text is erased, which leaves one
    // empty line and makes the block comparisons fail.
    s.erase(0, s.find('<'));
    return Linhas(s);
  }

  TVozuPosPrinter p;
  ComponenteModelos comp;
  TZazoZUzERUDaREZUVU dabpe;
  std::vector<std::string> enviados;
};

// One printer model and line spacing, with the consecutive lines expected for the issuer.
struct CasoLateral {
  TVozuPosPrinterModelo modelo;
  int espaco;
  std::vector<std::string> emitente;
};

class LogoLateralTest : public DABPeModelosTest, public ::testing::WithParamInterface<CasoLateral> {};

// At 80 columns the half of the condensed width is 53: name line and
// address fit one line each, two lines in all.
TEST_P(LogoLateralTest, EmitenteAoLadoDoLogo) {
  const CasoLateral& caso = GetParam();
  Preparar(caso.modelo);
  SoTags(80);
  // The setter takes a uint8_t, so a new case must keep its spacing at 255 or less; the largest
  // one used is 200.
  p.SetEspacoEntreLinhas(static_cast<uint8_t>(caso.espaco));
  // Set for every case, including the models without page mode, where the expected result is the
  // stacked layout.
  dabpe.ImprimeLogoLateral = true;
  dabpe.ImprimirDABPE();
  const std::vector<std::string> l = Impresso();
  EXPECT_TRUE(TemBloco(l, caso.emitente)) << ::testing::PrintToString(l);
}

// Writes the settings of one page-mode region as the layout emits them. Direction and top are
// fixed at 0, so regions differ by left edge, height, width and spacing.
std::string Regiao(int esquerda, int altura, int largura, int espaco) {
  return "<mp_direcao>0</mp_direcao><mp_esquerda>" + std::to_string(esquerda) +
         "</mp_esquerda><mp_topo>0</mp_topo><mp_altura>" + std::to_string(altura) + "</mp_altura><mp_largura>" +
         std::to_string(largura) + "</mp_largura><mp_espaco>" + std::to_string(espaco) +
         "</mp_espaco></mp_configurar>";
}

// Two regions side by side: the logo takes 270 dots from the left edge, and the text starts at 270
// and takes 325. Both share one height and spacing, so the text block decides the height of the
// pair.
std::vector<std::string> Lateral(int altura, int espaco) {
  return {"</zera><mp>" + Regiao(0, altura, 270, espaco) + "</logo>",
          Regiao(270, altura, 325, espaco) + "<c><n>VIA X</n> CNPJ:12.345.678/0001-95 IE:ISENTO",
          "AV C, 100 SALA 2 FUNCIONARIOS BELO HORIZONTE-MG</mp>"};
}

// The stacked cases differ in wording as well as place: name and CNPJ stand on separate lines and
// the label is "I.E.:" instead of "IE:". The last case lists three lines without the address, so
// it says nothing about what follows them.
INSTANTIATE_TEST_SUITE_P(
    Modelos, LogoLateralTest,
    ::testing::Values(
        // two lines of 62 dots: the region keeps its 250-dot minimum
        CasoLateral{TVozuPosPrinterModelo::ppEscPosEpson, 0, Lateral(250, 0)},
        CasoLateral{TVozuPosPrinterModelo::ppEscPosEpson, 100, Lateral(250, 100)},
        // two lines of 202 dots
        CasoLateral{TVozuPosPrinterModelo::ppEscPosEpson, 200, Lateral(404, 200)},
        // no page mode: stacked
        CasoLateral{TVozuPosPrinterModelo::ppEscBematech, 0,
                    {"</zera></ce></logo>", "</ce><c>VIA X", "</ce><c>12.345.678/0001-95 I.E.: ISENTO",
                     "<c>AV C, 100  SALA 2  FUNCIONARIOS BELO HORIZONTE-MG"}},
        CasoLateral{TVozuPosPrinterModelo::ppEscVox, 0,
                    {"</zera></ce></logo>", "</ce><c>VIA X", "</ce><c>12.345.678/0001-95 I.E.: ISENTO"}}));

TEST_F(DABPeModelosTest, EventoExcessoBagagem) {
  // The 35th digit of this key is 1, so the QR text built for it carries no signature.
  Preparar(TVozuPosPrinterModelo::ppEscBematech, "31240512345678000195630010000001231000012345");
  SoTags(48);
  comp.evento = std::make_unique<TEventoBPe>();
  TInfEventoCollectionItem* ev = comp.evento->Evento.New();
  ev->InfEvento.chBPe = "31240512345678000195630010000001231000012345";
  // The type alone is set; the printed code 110117 and the words "Excesso Bagagem" are derived
  // from it.
  ev->InfEvento.tpEvento = TVozuTipoEvento::teExcessoBagagem;
  ev->InfEvento.nSeqEvento = 2;
  ev->InfEvento.dhEvento = vero::rtl::EncodeDateTime(2024, 5, 11, 9, 0, 0, 0);
  ev->InfEvento.detEvento.qBagagem = 3;
  // Printed with Brazilian separators and two decimals: 1234.5 becomes 1.234,50.
  ev->InfEvento.detEvento.vTotBag = Currency::FromDouble(1234.5);
  ev->RetInfEvento.tpAmb = TVozuTipoAmbiente::taProducao;
  ev->RetInfEvento.xMotivo = "Evento registrado e vinculado a BP-e";
  ev->RetInfEvento.nProt = "131240000000077";
  ev->RetInfEvento.dhRegEvento = vero::rtl::EncodeDateTime(2024, 5, 11, 9, 0, 5, 0);
  dabpe.ImprimirEVENTO();
  const std::vector<std::string> l = Impresso();
  // The block is compared without gaps, so it also fixes the order of the labels and their padding
  // to a common column.
  EXPECT_TRUE(TemBloco(l, {"</fn><n>EVENTO</n>", "</fn></ae>Evento:    110117", "Descrição: Excesso Bagagem",
                           "Orgão:     31", "Ambiente:  PRODUCAO", "Emissão:   11/05/2024 09:00:00",
                           "Sequencia: 2", "Status:    Evento registrado e vinculado a BP-e",
                           "Protocolo: 131240000000077", "Registro:  11/05/2024 09:00:05", "</linha_simples>"}))
      << ::testing::PrintToString(l);
  // quantity and value, no justification
  EXPECT_TRUE(TemBloco(l, {"</linha_simples>", "Quatidade de Bagagem..:  3", "Valor Total da Bagagem:  1.234,50",
                           "</fn></linha_simples>", "</ce>Consulta via leitor de QR Code"}))
      << ::testing::PrintToString(l);
  EXPECT_FALSE(vero::devices::test::Contem(l, "JUSTIFICATIVA"));
}

// The bytes are a std::string because a command may contain a zero byte, which would end a C
// string early.
struct CasoBytes {
  const char* entrada;  // the entry as written in tag text
  std::string bytes;    // what the Bematech dialect sends for it
};

// Tags translated by the Bematech dialect, each entry's bytes in full.
TEST_F(DABPeModelosTest, BytesBematechPorTag) {
  Preparar(TVozuPosPrinterModelo::ppEscBematech);
  p.SetPaginaDeCodigo(TVozuPosPaginaCodigo::pcNone);
  p.SetColunasFonteNormal(48);
  p.ConfigQRCode().SetLarguraModulo(4);
  dabpe.ImprimirDABPE();
  // ASSERT stops the test here, since the next line indexes the first send.
  ASSERT_EQ(enviados.size(), 1u);
  const std::string& b = enviados[0];
  // The length 7 is given because the third byte is zero and would otherwise cut the string. The
  // literal is split before "5" because \x1B5 would be read as one hexadecimal escape.
  const std::string esc = "\x1B", normal("\x1B!\x00\x1BH\x1B" "5", 7);
  // Each entry is searched for anywhere in the output, so the order between entries is not tested.
  // The fare entry compares just the normal-font reset and the word "Tarifa", not the padding or
  // the amount.
  const CasoBytes casos[] = {
      {"</ce><c>SISTEMA X", esc + "a\x01" + esc + "\x0F" + "SISTEMA X"},
      {"</ce><c><n>Consulte pela Chave de Acesso em</n>",
       esc + "a\x01" + esc + "\x0F" + esc + "EConsulte pela Chave de Acesso em" + esc + "F"},
      {"</fn>Tarifa ... 150,00", normal + "Tarifa"},
      {"</zera></ce></logo>", esc + std::string("@\x1D\xF9\x20\x00", 5)},
      {"</corte_total>", esc + "w"},
  };
  for (const auto& c : casos)
    EXPECT_NE(b.find(c.bytes), std::string::npos) << c.entrada;

  // GS k Q: level 0 from the receipt's tag, module 4 sent doubled, then
  // 00 01 and the length low byte first.
  const std::size_t q = b.find("\x1Dk" "Q");
  // Without this stop, the offsets counted from q would be meaningless.
  ASSERT_NE(q, std::string::npos);
  EXPECT_EQ(b.substr(q + 3, 4), std::string("\x00\x08\x00\x01", 4));
  // The casts matter where char is signed: a length of 440 arrives as B8 01, and B8 must count as
  // 184, not -72, to give 184 + 256 = 440.
  const std::size_t n = static_cast<unsigned char>(b[q + 7]) + 256 * static_cast<unsigned char>(b[q + 8]);
  const std::string dados = b.substr(q + 9, n);
  // Signing the key a second time gives the same text, because RSA with PKCS#1 v1.5 padding has no
  // random part.
  EXPECT_EQ(dados, comp.ObterURLQRCode(*comp.bilhetes[0]));
  const std::string prefixo =
      std::string("https://bpe.exemplo.test/qrcode?chBPe=") + kChaveOffLine + "&tpAmb=1&sign=";
  // A match at position 0 means the text starts with the prefix. It must hold before the signature
  // is cut out by the prefix's length.
  ASSERT_EQ(dados.rfind(prefixo, 0), 0u) << dados;

  vero::testsupport::TToolSandbox pasta{"vero-dabpe-sign"};
  // The file must hold the 44 digits and nothing else; a trailing line feed would change the
  // digest and the verification would fail.
  pasta.Write("chave.txt", kChaveOffLine);
  pasta.Write("sign.b64", dados.substr(prefixo.size()));
  // Takes the client certificate out of the PFX without the private key and keeps its public key
  // for the check.
  pasta.Must("openssl pkcs12 -in '" + kCertificado + "' -passin pass:" + kSenha +
             " -nokeys -clcerts | openssl x509 -pubkey -noout > pub.pem");
  // The signature is one long line, and openssl needs -A to decode Base64 that is not broken into
  // short lines.
  pasta.Must("openssl base64 -d -A -in sign.b64 -out sign.bin");
  EXPECT_EQ(pasta.Run("openssl dgst -sha1 -verify pub.pem -signature sign.bin chave.txt").exitCode, 0);
  // The counter-check: the same signature against a key that differs in its last digit must be
  // refused, so the success above cannot come from a command that accepts everything.
  pasta.Write("outra.txt", "31240512345678000195630010000001232000012341");
  EXPECT_NE(pasta.Run("openssl dgst -sha1 -verify pub.pem -signature sign.bin outra.txt").exitCode, 0);
}

}  // namespace
}  // namespace vero::documents::bpe::dabpe
