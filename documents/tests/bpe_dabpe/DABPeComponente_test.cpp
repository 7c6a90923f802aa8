// The receipt linked to the real BP-e component: the two-way link and its
// clearing when either side goes away, and a loaded ticket printed by the
// component's own call into a POS printer on a file port.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/bpe/BilhetesBPe.h"
#include "documents/bpe/VozuBPe.h"
#include "documents/bpe/dabpe/ZazoZUzERUDaREZUVU.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe::dabpe {
namespace {

const std::string kCertificado =
    std::string(VERO_TESTDATA_DIR) + "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx";
constexpr const char* cSenha = "nfephp";
// 35 2405 11222333000181 63 001 000000123, issued offline (2), code
// 12345679, check digit 7 worked out by hand.
constexpr const char* kChaveOffLine = "35240511222333000181630010000001232123456797";

IBPeDABPE* Ligado(TDedoVAdDABPEClass& ADABPE) { return &ADABPE; }

TEST(DABPeComponente, LigacaoNosDoisSentidos) {
  TDedoVAd bpe;
  TZazoZUzERUDaREZUVU dabpe;
  dabpe.SetDedoVAd(&bpe);
  EXPECT_EQ(bpe.DABPE(), Ligado(dabpe));

  // The component takes another report: the first loses its back link.
  {
    TZazoZUzERUDaREZUVU outro;
    bpe.SetDABPE(&outro);
    EXPECT_EQ(outro.DedoVAd(), &bpe);
    EXPECT_EQ(dabpe.DedoVAd(), nullptr);
    EXPECT_EQ(bpe.DABPE(), Ligado(outro));
  }
  // The linked report went away.
  EXPECT_EQ(bpe.DABPE(), nullptr);

  // The report moves to another component: the first forgets it.
  dabpe.SetDedoVAd(&bpe);
  {
    TDedoVAd segundo;
    dabpe.SetDedoVAd(&segundo);
    EXPECT_EQ(bpe.DABPE(), nullptr);
    EXPECT_EQ(segundo.DABPE(), Ligado(dabpe));
    EXPECT_EQ(dabpe.DedoVAd(), &segundo);
  }
  // The linked component went away.
  EXPECT_EQ(dabpe.DedoVAd(), nullptr);
  EXPECT_EQ(dabpe.ObterQuebraDeLinha(), "|");

  bpe.SetDABPE(&dabpe);
  EXPECT_EQ(dabpe.DedoVAd(), &bpe);
  bpe.SetDABPE(nullptr);
  EXPECT_EQ(dabpe.DedoVAd(), nullptr);
  try {
    bpe.Bilhetes().Imprimir();
    ADD_FAILURE() << "printed without a report";
  } catch (const EDedoVAdException& e) {
    EXPECT_STREQ(e.what(), "Componente DABPE não associado.");
  }
}

class DABPeComponenteImpressao : public ::testing::Test {
 protected:
  void SetUp() override {
    fFuso.Assign(vero::foundation::ConfigTimeZone());
    auto& conf = bpe.Configuracoes();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Geral().SetFormaEmissao(TVozuTipoEmissao::teContingencia);
    conf.Geral().SetSalvar(false);
    conf.Certificados().SetArquivoPFX(kCertificado);
    conf.Certificados().SetSenha(cSenha);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(TVozuTipoAmbiente::taHomologacao);
    conf.Arquivos().SetIniServicos(pasta.Write(
        "servicos.ini",
        "[BPe_SP_H]\r\nURL-QRCode=http://127.0.0.1/bpe/qrCode\r\nURL-ConsultaBPe=http://127.0.0.1/bpe/consulta\r\n"));
    p.SetModelo(vero::devices::TVozuPosPrinterModelo::ppEscPosEpson);
    p.SetPorta(pasta.Path("saida.prn"));
    p.SetColunasFonteNormal(48);
    dabpe.SetPosPrinter(&p);
    dabpe.SetDedoVAd(&bpe);
  }
  void TearDown() override { vero::foundation::ConfigTimeZone().Assign(fFuso); }

  // A ticket written by the component and read back: no QR text of its own.
  void CarregarBilhete() {
    TBilhete& b = bpe.Bilhetes().Add();
    TBPe& m = b.BPe();
    m.ide.cUF = 35;
    m.ide.serie = 1;
    m.ide.nBP = 123;
    m.ide.cBP = 12345679;
    m.ide.dhEmi = vero::rtl::EncodeDateTime(2024, 5, 10, 10, 30, 0, 0);
    m.ide.UFIni = "SP";
    m.ide.cMunIni = 3550308;
    m.ide.UFFim = "RJ";
    m.ide.cMunFim = 3304557;
    m.emit.CNPJ = "11222333000181";
    m.emit.IE = "111111111111";
    m.emit.xNome = "Viacao de Teste";
    const std::string xml = b.GerarXML();
    bpe.Bilhetes().Clear();
    ASSERT_TRUE(bpe.Bilhetes().LoadFromString(xml));
    ASSERT_EQ(bpe.Bilhetes().Count(), 1);
  }

  vero::testsupport::TToolSandbox pasta{"vero-dabpe-comp"};
  vero::devices::TVozuPosPrinter p;
  TDedoVAd bpe;
  TZazoZUzERUDaREZUVU dabpe;

 private:
  vero::foundation::TTimeZoneConf fFuso;
};

// Epson dialect: GS ( k, cn 49, fn 80, m 48 stores the symbol's data.
TEST_F(DABPeComponenteImpressao, QRCodeDoComponenteNosBytes) {
  CarregarBilhete();
  const TBPe& carregado = bpe.Bilhetes().Items(0).BPe();
  ASSERT_EQ(carregado.infBPe.Id, std::string("BPe") + kChaveOffLine);
  ASSERT_EQ(carregado.infBPeSupl.qrCodBPe, "");

  bpe.Bilhetes().Imprimir();
  p.Desativar();
  const std::string b = pasta.Read("saida.prn");
  std::size_t achou = std::string::npos;
  for (std::size_t i = 0; (i = b.find("\x1D(k", i)) != std::string::npos; ++i)
    if (i + 7 < b.size() && b[i + 5] == '1' && b[i + 6] == 'P' && b[i + 7] == '0') achou = i;
  ASSERT_NE(achou, std::string::npos);
  const int tamanho = static_cast<unsigned char>(b[achou + 3]) + 256 * static_cast<unsigned char>(b[achou + 4]) - 3;
  const std::string qr = b.substr(achou + 8, static_cast<std::size_t>(tamanho));

  EXPECT_EQ(qr, bpe.ObterURLQRCode(carregado));
  const std::string prefixo = std::string("http://127.0.0.1/bpe/qrCode?chBPe=") + kChaveOffLine + "&tpAmb=2&sign=";
  ASSERT_EQ(qr.substr(0, prefixo.size()), prefixo);
  // The signature is the certificate's over the key.
  pasta.Write("sign.b64", qr.substr(prefixo.size()) + "\n");
  pasta.Write("chave.txt", kChaveOffLine);
  pasta.Must("openssl pkcs12 -in '" + kCertificado + "' -passin pass:" + cSenha +
             " -nokeys -clcerts | openssl x509 -pubkey -noout > pub.pem");
  pasta.Must("openssl base64 -d -A -in sign.b64 -out sign.bin");
  EXPECT_EQ(pasta.Run("openssl dgst -sha1 -verify pub.pem -signature sign.bin chave.txt").exitCode, 0);
  EXPECT_EQ(dabpe.BPeImpresso(), &carregado);
}

}  // namespace
}  // namespace vero::documents::bpe::dabpe
