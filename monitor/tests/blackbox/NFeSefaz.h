#pragma once
// What the black-box tests of the NFE commands against the stand-in of the
// authorities share: notes made from the published TXT sample, a monitor
// started with the stand-in's service table, and the judges of its files.

#include <cstdlib>
#include <regex>

#include "Monitor.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {

inline const std::string kAmostraTXT =
    std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfephp-org+sped-nfe/examples/fixtures/NFe_55_400_1.txt";

// The sample as a note the 4.00 schema and the field checks take: a payment
// group, the records it writes in an older order put in the 4.00 order, a
// seven-digit town for the carrier's retention, the issuer's name within 60
// characters, no pick-up and delivery places (they lack their country) and
// a carrier's CNPJ with its check digits; nNF gives the note a number of its
// own.
inline std::string NotaTXT(int nNF) {
  std::string texto = LerArquivo(kAmostraTXT);
  auto trocar = [&texto](const std::string& de, const std::string& para) {
    const size_t p = texto.find(de);
    if (p == std::string::npos) throw std::runtime_error("amostra sem " + de);
    texto.replace(p, de.size(), para);
  };
  trocar("Y07|1234-4|2017-11-02|124.20|\n", "Y07|1234-4|2017-11-02|124.20|\nYA|\nYA01|0|15|424.20|\n");
  trocar("|SP|Guarulhos|\nX04", "|Guarulhos|SP|\nX04");
  trocar("O|||||999|", "O||||999|");
  trocar("|5111|12345678|", "|5111|3518800|");
  trocar("PLASTFOAM                   IND. E       COM DE PLASTICOS LTDA", "PLASTFOAM IND. E COM DE PLASTICOS LTDA");
  trocar("F|AV ELIAS ZUGAIB|367|B|CIDADE KEMEL|3539806|Poa|SP|\nF02|15648897000131|\n"
         "G|RUA GUIOMAR NOVAES|543||JARAGUA|3550308|Sao Paulo|SP|\nG02|52297850000105|\n",
         "");
  trocar("X04|12345678901234|", "X04|71780456000160|");
  trocar("|VENDA|55|1|2|", "|VENDA|55|1|" + std::to_string(nNF) + "|");
  return texto;
}

inline int Executar(const std::string& comando) { return std::system((comando + " >/dev/null 2>&1").c_str()); }

class NFeSefaz : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    GravarArquivo(Home() + "servicos.ini", servidor.TabelaServicos());
    std::filesystem::create_directories(Home() + "esquemas");
    std::filesystem::create_directory_symlink(vero::testsupport::PastaSchemasNFe(), Home() + "esquemas/NFe");
  }

  std::unique_ptr<Cliente> Iniciar(const std::string& monitor = "", const std::string& geral = "") {
    const int porta = IniTCP(monitor + "[VozuNFeMonitor]\r\nArquivoWebServices=" + Home() +
                             "servicos.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
                             "[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\n"
                             "[Geral]\r\nPathSalvar=" + Home() + "salvos\r\n" + geral);
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    return IniciarConectado(porta);
  }

  std::string Certificado(Cliente& c, const std::string& pfx = vero::testsupport::CertificadoClienteSefaz(),
                          const std::string& senha = vero::testsupport::cSenhaClienteSefaz) {
    return Pedir(c, "NFE.SetCertificado(\"" + pfx + "\",\"" + senha + "\")");
  }

  // The signature holds for xmlsec1, with the certificate the file carries.
  static bool AssinaturaConfere(const std::string& arquivo) {
    return Executar("xmlsec1 --verify --insecure --id-attr:Id infNFe '" + arquivo + "'") == 0;
  }
  static bool EsquemaAceita(const std::string& arquivo) {
    return Executar("xmllint --nonet --noout --schema '" + vero::testsupport::PastaSchemasNFe() + "nfe_v4.00.xsd' '" +
                    arquivo + "'") == 0;
  }

  // The value of a key in an INI answer.
  static std::string Chave(const std::string& texto, const std::string& chave) {
    std::smatch m;
    if (!std::regex_search(texto, m, std::regex("(^|\n)" + chave + "=([^\r]*)\r\n"))) return "<sem " + chave + ">";
    return m[2];
  }

  // Every date-time, protocol number, receipt and digest the stand-in gave
  // replaced by a mark.
  static std::string SemVariaveis(const std::string& texto) {
    std::string t = std::regex_replace(texto, std::regex(R"(\d{2}/\d{2}/\d{4} \d{2}:\d{2}:\d{2})"), "<hora>");
    t = std::regex_replace(t, std::regex(R"((NProt|nProt|NRec|nRec|Protocolo)=\d{15})"), "$1=<n>");
    t = std::regex_replace(t, std::regex(R"((DigVal|digVal)=[A-Za-z0-9+/=]+)"), "$1=<d>");
    t = std::regex_replace(t, std::regex(R"(ID\d{15})"), "ID<n>");
    t = std::regex_replace(t, std::regex(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}[-+]\d{2}:\d{2})"), "<iso>");
    t = std::regex_replace(t, std::regex(R"(<nProt>\d{15}</nProt>)"), "<nProt><n></nProt>");
    t = std::regex_replace(t, std::regex(R"(<digVal>[^<]*</digVal>)"), "<digVal><d></digVal>");
    return t;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
};

}  // namespace vero::monitor::caixapreta
