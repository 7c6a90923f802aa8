// The NFC-e QR code of the three formats: the exact text, decoded from an
// image by zbarimg, and its hash (or signature) checked with the openssl
// command; and the contingency digits.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeClasses.h"
#include "foundation/qr/DelphiZXingQRCode.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe {
namespace {

using vero::testsupport::TToolSandbox;

// Builds NFC-e QR Code addresses and contingency digits through TVozuNFe and compares them with
// text assembled by hand in each test. The fixture fills one configuration and one note; a test
// then picks the format, changes the few fields it is about and asks for the address. Hashes, the
// signature and the image reading come from command-line tools run in the sandbox, so the expected
// values do not depend on the code under test.
constexpr const char* cChave = "35261206157250000116650010000000011000000010";
// Differs from cChave only in the 35th digit, the emission type: 1 is normal, 9 is offline
// contingency. The tests switch between the online and offline forms by changing this key alone,
// leaving ide.tpEmis untouched.
constexpr const char* cChaveOffline = "35261206157250000116650010000000019000000010";
constexpr const char* cURLQR = "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx";
constexpr const char* cCSC = "0123456789ABCDEF0123456789ABCDEF0123";

// GoogleTest builds a new fixture for each test, so changes to the note or configuration do not
// carry over to the next one.
class QRCode : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& conf = nfe.Configuracoes();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Geral().SetModeloDF(TvknModeloDF::moNFCe);
    conf.Geral().SetCSC(cCSC);
    conf.Geral().SetIdCSC("1");
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.Arquivos().SetIniServicos(caixa.Path("nenhum.ini"));
    conf.Arquivos().SetPathSchemas(vero::testsupport::PastaSchemasNFe());
    nota.infNFe.Id = std::string("NFe") + cChave;
    nota.infNFe.versao = 4.0;
    nota.ide.cUF = 35;
    nota.ide.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
    nota.ide.dEmi = vero::rtl::EncodeDateTime(2026, 12, 27, 10, 11, 12, 0);
    nota.total.ICMSTot.vNF = Currency::FromDouble(150.5);
    nota.total.ICMSTot.vICMS = Currency::FromDouble(18);
    nota.Signature.DigestValue = "ZGlnZXN0ZGlnZXN0ZGlnZXN0ZGk=";
  }

  // zbarimg's reading of the text drawn as a QR symbol.
  std::string LidoDaImagem(const std::string& ATexto) {
    vero::foundation::TDelphiZXingQRCode qr;
    // Widening char by char is right only for ASCII text, which these addresses are.
    qr.SetContent(std::u16string(ATexto.begin(), ATexto.end()));
    const int escala = 4, n = qr.GetRowCount();
    std::string pbm = "P1\n" + std::to_string(n * escala) + " " + std::to_string(n * escala) + "\n";
    // Each module becomes a square of 4 by 4 pixels: pixels 0 to 3 divide down to module 0, 4 to 7
    // to module 1. In plain PBM, 1 is black.
    for (int y = 0; y < n * escala; ++y) {
      for (int x = 0; x < n * escala; ++x) pbm += qr.IsDarkModule(y / escala, x / escala) ? "1 " : "0 ";
      pbm += "\n";
    }
    caixa.Write("qr.pbm", pbm);
    return caixa.Must("zbarimg --quiet --raw qr.pbm | tr -d '\\n'");
  }

  std::string Sha1Openssl(const std::string& ATexto) {
    // The text goes in by standard input. sed drops the label openssl prints before the digest,
    // and the letters are raised because the address carries the hash in upper case.
    return caixa.Must("openssl dgst -sha1 -hex | sed 's/.*= //' | tr 'a-f' 'A-F' | tr -d '\\n'", ATexto);
  }

  static std::string Hexa(const std::string& ATexto, bool AMinusculas) {
    static const char* d = "0123456789ABCDEF";
    static const char* m = "0123456789abcdef";
    std::string h;
    // The unsigned type keeps bytes above 127 from giving a negative index. The high half goes
    // first: '-' is 0x2D and gives "2d" in lower case.
    for (unsigned char c : ATexto) {
      h += (AMinusculas ? m : d)[c >> 4];
      h += (AMinusculas ? m : d)[c & 15];
    }
    return h;
  }

  TToolSandbox caixa{"vero-nfe-qr"};
  TVozuNFe nfe;
  TNFe nota;
};

TEST_F(QRCode, FirstFormatForLayout400WithConfiguredZero) {
  nfe.Configuracoes().Geral().SetVersaoQRCode(TvknVersaoQrCode::veqr000);
  const std::string url = nfe.ObterURLQRCode(nota);
  // São Paulo writes the date and digest in lower-case hexadecimal.
  const std::string p = std::string("chNFe=") + cChave + "&nVersao=100&tpAmb=2&dhEmi=" +
                        Hexa("2026-12-27T10:11:12-03:00", true) + "&vNF=150.50&vICMS=18.00&digVal=" +
                        Hexa(nota.Signature.DigestValue, true) + "&cIdToken=";
  // The identifier "1" is padded to six digits here. The hash covers the parameters, the
  // identifier and the CSC, but the CSC itself does not appear in the address.
  const std::string esperado = std::string(cURLQR) + "?" + p + "000001&cHashQRCode=" + Sha1Openssl(p + "000001" + cCSC);
  EXPECT_EQ(url, esperado);
  // The note has no recipient document, so the parameter is left out rather than sent empty.
  EXPECT_EQ(url.find("cDest"), std::string::npos);
  EXPECT_EQ(LidoDaImagem(url), url);
}

TEST_F(QRCode, SecondFormatOnlineAndOffline) {
  nfe.Configuracoes().Geral().SetVersaoQRCode(TvknVersaoQrCode::veqr200);
  // Key, format 2 and environment 2. Unlike in the first format, the identifier that follows is
  // not padded, and the CSC joins it in the hash with no bar between them.
  std::string p = std::string(cChave) + "|2|2|";
  EXPECT_EQ(nfe.ObterURLQRCode(nota), std::string(cURLQR) + "?p=" + p + "1|" + Sha1Openssl(p + "1" + cCSC));

  nota.infNFe.Id = std::string("NFe") + cChaveOffline;
  // Offline adds the day of issue (27), the total and the digest in hexadecimal. The digest is the
  // base64 text itself turned to hexadecimal, not its decoded bytes.
  p = std::string(cChaveOffline) + "|2|2|27|150.50|" + Hexa(nota.Signature.DigestValue, true) + "|";
  const std::string url = nfe.ObterURLQRCode(nota);
  EXPECT_EQ(url, std::string(cURLQR) + "?p=" + p + "1|" + Sha1Openssl(p + "1" + cCSC));
  EXPECT_EQ(LidoDaImagem(url), url);
}

TEST_F(QRCode, ThirdFormatOfflineIsSignedWithTheCertificate) {
  nfe.Configuracoes().Geral().SetVersaoQRCode(TvknVersaoQrCode::veqr300);
  // No CSC is needed for this format.
  nfe.Configuracoes().Geral().SetCSC("");
  // Online, the third format ends at the environment, with neither hash nor signature.
  EXPECT_EQ(nfe.ObterURLQRCode(nota), std::string(cURLQR) + "?p=" + cChave + "|3|2");

  nota.infNFe.Id = std::string("NFe") + cChaveOffline;
  // The punctuation must be gone from the address: 123.456.789-09 is expected as 12345678909,
  // after the recipient type 2.
  nota.dest.CNPJCPF = "123.456.789-09";
  const std::string url = nfe.ObterURLQRCode(nota);
  const std::string p = std::string(cChaveOffline) + "|3|2|27|150.50|2|12345678909";
  // Searching backwards from position 0 can only match at the start, so this is a prefix test. It
  // is fatal because the signature is cut from what follows.
  ASSERT_EQ(url.rfind(std::string(cURLQR) + "?p=" + p + "|", 0), 0u) << url;
  // Base64 has no bar, so the last one marks where the signature starts. The signed text stops
  // before that bar.
  const std::string assinatura = url.substr(url.rfind('|') + 1);
  caixa.Write("texto.txt", p);
  caixa.Write("assinatura.b64", assinatura + "\n");
  caixa.Must("openssl pkcs12 -in '" + vero::testsupport::CertificadoClienteSefaz() + "' -passin pass:" +
             vero::testsupport::cSenhaClienteSefaz + " -nokeys -clcerts | openssl x509 -pubkey -noout > pub.pem");
  caixa.Must("openssl base64 -d -A -in assinatura.b64 -out assinatura.bin");
  // Run is used here to read the exit code, which openssl sets to 0 only when the signature
  // matches.
  EXPECT_EQ(caixa.Run("openssl dgst -sha1 -verify pub.pem -signature assinatura.bin texto.txt").exitCode, 0);
  EXPECT_EQ(LidoDaImagem(url), url);
}

TEST_F(QRCode, WithoutTheCSCTheFirstTwoFormatsAreRefused) {
  // Each pass lacks one half of the pair: first an empty CSC with identifier "1", then a filled
  // CSC with identifier "0", which counts as not given.
  for (const char* csc : {"", cCSC}) {
    nfe.Configuracoes().Geral().SetCSC(csc);
    nfe.Configuracoes().Geral().SetIdCSC(*csc ? "0" : "1");
    try {
      nfe.ObterURLQRCode(nota);
      ADD_FAILURE() << "no error";
    } catch (const EVozuDFeException& e) {
      EXPECT_EQ(e.Message(), "CSC e IdCSC precisam ser informados para gerar o QR Code da NFC-e");
    }
  }
}

TEST_F(QRCode, PublicQueryAddressAndFormatRule) {
  // Layout 3.10 falls back to veqr000 even when veqr300 is asked for; layout 4.00 raises veqr000
  // to veqr100 and keeps veqr200.
  EXPECT_EQ(TVozuNFe::AjustarVersaoQRCode(TvknVersaoQrCode::veqr300, 3.10), TvknVersaoQrCode::veqr000);
  EXPECT_EQ(TVozuNFe::AjustarVersaoQRCode(TvknVersaoQrCode::veqr000, 4.00), TvknVersaoQrCode::veqr100);
  EXPECT_EQ(TVozuNFe::AjustarVersaoQRCode(TvknVersaoQrCode::veqr200, 4.00), TvknVersaoQrCode::veqr200);
  EXPECT_EQ(nfe.ObterURLConsultaNFCe(35, VozuDFeConversao::TVozuTipoAmbiente::taHomologacao, 4.0),
            "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica");
}

TEST_F(QRCode, ContingencyDigits) {
  nota.ide.tpNF = VozuDFeConversao::TTipoNFe::tnSaida;
  nota.ide.tpEmis = VozuDFeConversao::TVozuTipoEmissao::teFSDA;
  nota.dest.enderDest.cMun = 3550308;
  nota.dest.CNPJCPF = "06157250000116";
  const std::string d = nfe.CalcularDadosContingencia(nota);
  ASSERT_EQ(d.size(), 36u);
  // Reads as 35, emission type 5, the 14-digit CNPJ, 150.50 in cents over 14 digits, 1 for ICMS
  // present, 2 for no ICMS by substitution, and day 27.
  EXPECT_EQ(d.substr(0, 35), "35506157250000116000000000150501227");
  // The check digit by the weights 4329876543...
  const char* pesos = "43298765432987654329876543298765432";
  int soma = 0;
  for (int i = 0; i < 35; ++i) soma += (d[i] - '0') * (pesos[i] - '0');
  // Remainders 0 and 1 both give 0, since 11 minus them would not fit one digit. Here the sum is
  // 330, the remainder 0 and the digit 0.
  const int dv = soma % 11 < 2 ? 0 : 11 - soma % 11;
  EXPECT_EQ(d[35] - '0', dv);
  nota.dest.enderDest.UF = "EX";
  // A recipient abroad gets state 99 and a zeroed document, although the CNPJ is still filled in.
  EXPECT_EQ(nfe.CalcularDadosContingencia(nota).substr(0, 17), "99500000000000000");
}

}  // namespace
}  // namespace vero::documents::nfe
