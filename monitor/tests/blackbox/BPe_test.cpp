#include <ctime>
#include <filesystem>
#include <regex>
#include <string>

#include "Monitor.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

const std::string kXsdBPe = std::string(VERO_TESTDATA_DIR) + "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b";

// A road ticket of São Paulo issued by the certificate's taxpayer.
const char* const kBilhete = R"([infBPe]
[IDE]
mod=63
serie=1
nBP=123
cBP=10203040
modal=1
dhEmi={DATA}
tpEmis=1
verProc=Vero 1.0
tpBPe=0
indPres=1
UFIni=SP
cMunIni=3550308
UFFim=RJ
cMunFim=3304557
[emit]
CNPJ=06157250000116
IE=111222333444
xNome=VIACAO EXEMPLO LTDA
xFant=EXEMPLO
TAR=TAR123
IM=12345
CNAE=4922101
CRT=3
xLgr=RUA DAS FLORES
nro=100
xBairro=CENTRO
cMun=3550308
xMun=SAO PAULO
CEP=1310100
UF=SP
fone=1133334444
Email=contato@exemplo.com.br
[comp]
xNome=JOAO DA SILVA
CNPJCPF=11144477735
IE=ISENTO
xLgr=AVENIDA BRASIL
nro=5
xBairro=JARDIM
cMun=3550308
xMun=SAO PAULO
CEP=1310100
UF=SP
cPais=1058
xPais=BRASIL
[agencia]
xNome=AGENCIA RODOVIARIA
CNPJ=11222333000181
xLgr=AVENIDA BRASIL
nro=5
xBairro=JARDIM
cMun=3550308
xMun=SAO PAULO
CEP=1310100
UF=SP
[infPassagem]
cLocOrig=1
xLocOrig=TERMINAL TIETE
cLocDest=2
xLocDest=RODOVIARIA NOVO RIO
dhEmb=16/01/2024 08:00:00
dhValidade=16/01/2025 08:00:00
[infPassageiro]
xNome=MARIA SOUZA
CPF=11144477735
tpDoc=1
nDoc=123456789
dNasc=20/05/1990
[infViagem001]
cPercurso=SP-RJ
xPercurso=SAO PAULO - RIO DE JANEIRO
tpViagem=00
tpServ=2
tpAcomodacao=1
tpTrecho=3
dhViagem=16/01/2024 08:00:00
dhConexao=16/01/2024 12:00:00
Prefixo=12345
Poltrona=12
Plataforma=5
[infValorBPe]
vBP=150.50
vDesconto=0
vPgto=150,50
vTroco=0
[Comp001]
tpComp=01
vComp=150.50
[Imp]
vTotTrib=20
[ICMS]
CST=00
vBC=150.50
pICMS=12
vICMS=18.06
[pag01]
tpag=03
vPag=150.50
tpIntegra=2
CNPJ=11222333000181
tBand=01
cAut=A1
nParcelas=0
[autXML01]
CNPJCPF=11.222.333/0001-81
[infAdic]
infCpl=BOA VIAGEM
[infRespTec]
CNPJ=11222333000181
xContato=FULANO
email=fulano@exemplo.com.br
fone=1133334444
)";

// The BPE family over TCP against the authorities' stand-in; schemas and
// saved tickets under the home.
class BPe : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/ws/";
    GravarArquivo(Home() + "servicos-bpe.ini",
                  "[BPe_SP_H]\nBPeStatusServico_1.00=" + base + "BPeStatusServico.asmx\nBPeRecepcao_1.00=" + base +
                      "BPeRecepcao.asmx\nBPeConsultaProtocolo_1.00=" + base +
                      "BPeConsulta.asmx\nBPeRecepcaoEvento_1.00=" + base + "BPeRecepcaoEvento.asmx\nURL-QRCode=https://127.0.0.1/bpe/qrcode\n"
                      "URL-ConsultaBPe=https://127.0.0.1/bpe/consulta\n");
    std::filesystem::create_directories(Home() + "esquemas");
    std::filesystem::create_directory_symlink(kXsdBPe, Home() + "esquemas/BPe");
  }

  std::unique_ptr<Cliente> Iniciar() {
    const int porta = IniTCP("[VozuNFeMonitor]\r\nArquivoWebServicesBPe=" + Home() +
                             "servicos-bpe.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\n"
                             "XmlSignLib=4\r\n[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\n"
                             "[WebService]\r\nUF=SP\r\nAmbiente=1\r\n[Geral]\r\nPathSalvar=" + Home() +
                             "salvos\r\n");
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    Programa().Iniciar();
    auto c = Programa().Conectar(porta);
    if (c && !c->Resposta()) return nullptr;
    return c;
  }

  std::string Pedir(Cliente& c, const std::string& comando) {
    c.Comando(comando);
    return c.Resposta().value_or("<sem resposta>");
  }

  static std::string Chave(const std::string& texto, const std::string& chave) {
    std::smatch m;
    if (!std::regex_search(texto, m, std::regex("(^|\n)" + chave + "=([^\r]*)\r\n"))) return "<sem " + chave + ">";
    return m[2];
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
};

TEST_F(BPe, StatusCreateSignSendConsultAndAnUnknownMethod) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "BPE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")").rfind("OK:", 0), 0u);

  const std::string status = Pedir(*c, "BPE.StatusServico");
  ASSERT_EQ(status.rfind("OK: ", 0), 0u) << status;
  // The service's message runs straight into the record.
  EXPECT_NE(status.find("[Status]\r\n"), std::string::npos) << status;
  EXPECT_EQ(Chave(status, "CStat"), "107") << status;
  EXPECT_EQ(Chave(status, "tpAmb"), "2") << status;

  char data[32];
  const std::time_t agora = std::time(nullptr);
  std::strftime(data, sizeof data, "%d/%m/%Y %H:%M:%S", std::localtime(&agora));
  const std::string ini = std::regex_replace(kBilhete, std::regex("\\{DATA\\}"), data);
  const std::string criado = Pedir(*c, "BPE.CriarBPe(\"" + ini + "\")");
  ASSERT_EQ(criado.rfind("OK: ", 0), 0u) << criado;
  const std::string arquivo = criado.substr(4, criado.find('\r') == std::string::npos ? std::string::npos
                                                                                       : criado.find('\r') - 4);
  EXPECT_EQ(arquivo.rfind(Home() + "salvos/", 0), 0u) << arquivo;
  EXPECT_TRUE(std::regex_search(arquivo, std::regex("/35\\d{2}\\d{2}06157250000116630010000001231\\d{8}\\d-bpe\\.xml$")))
      << arquivo;
  ASSERT_TRUE(std::filesystem::exists(arquivo));
  const std::string chave = std::filesystem::path(arquivo).filename().string().substr(0, 44);

  const std::string assinado = Pedir(*c, "BPE.AssinarBPe(" + arquivo + ")");
  EXPECT_EQ(assinado, "OK: " + arquivo + "\x03");
  EXPECT_NE(LerArquivo(arquivo).find("<SignatureValue>"), std::string::npos);

  const std::string envio = Pedir(*c, "BPE.EnviarBPe(" + arquivo + ",15)");
  ASSERT_EQ(envio.rfind("OK: ", 0), 0u) << envio;
  EXPECT_NE(envio.find("[Envio]\r\n"), std::string::npos) << envio;
  EXPECT_EQ(Chave(envio, "CStat"), "100") << envio;
  EXPECT_NE(Chave(envio, "NProt"), "") << envio;

  const std::string consulta = Pedir(*c, "BPE.ConsultarBPe(" + chave + ")");
  ASSERT_EQ(consulta.rfind("OK: ", 0), 0u) << consulta;
  EXPECT_EQ(Chave(consulta, "ChBPe"), chave) << consulta;
  EXPECT_EQ(Chave(consulta, "CStat"), "100") << consulta;
  EXPECT_EQ(Chave(consulta, "NProt"), Chave(envio, "NProt")) << consulta;

  EXPECT_EQ(Pedir(*c, "BPE.NaoExiste"), "ERRO: Comando inválido (naoexiste)\x03");
  EXPECT_EQ(Pedir(*c, "BPE.ConsultarBPe(123)"),
            "ERRO: Parâmetro inválido. Chave do BPe inválida ou arquivo não encontrado.\x03");
  // Still serving.
  EXPECT_EQ(Pedir(*c, "BPE.Ativo").rfind("OK:", 0), 0u);
}

// Events by INI on a sent ticket, the event folders by ordinal, and the
// distribution commands that send nothing.
TEST_F(BPe, CancelByIniEventFoldersAndTheFixedAnswers) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "BPE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")").rfind("OK:", 0), 0u);
  char data[32];
  const std::time_t agora = std::time(nullptr);
  std::strftime(data, sizeof data, "%d/%m/%Y %H:%M:%S", std::localtime(&agora));
  const std::string ini = std::regex_replace(kBilhete, std::regex("\\{DATA\\}"), data);
  const std::string envio = Pedir(*c, "BPE.CriarEnviarBPe(\"" + ini + "\",7)");
  ASSERT_EQ(envio.rfind("OK: ", 0), 0u) << envio;
  ASSERT_EQ(Chave(envio, "CStat"), "100") << envio;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(envio, m, std::regex("/(\\d{44})-bpe\\.xml"))) << envio;
  const std::string chave = m[1];

  const std::string evento =
      Pedir(*c, "BPE.EnviarEvento(\"[EVENTO]\nidLote=41\n[EVENTO001]\nchBPe=" + chave +
                    "\ncOrgao=35\nCNPJ=06157250000116\ndhEvento=" + data +
                    "\ntpEvento=110111\nnSeqEvento=1\nxJust=Passageiro desistiu da viagem\nnProt=" +
                    Chave(envio, "NProt") + "\n\")");
  ASSERT_EQ(evento.rfind("OK: ", 0), 0u) << evento;
  // One section per event, named by its six-digit code.
  EXPECT_NE(evento.find("[EVENTO110111]\r\n"), std::string::npos) << evento;
  EXPECT_EQ(Chave(evento, "CStat"), "135") << evento;
  EXPECT_EQ(Chave(evento, "chBPe"), chave) << evento;
  EXPECT_EQ(Chave(evento, "tpEvento"), "110111") << evento;
  EXPECT_NE(Chave(evento, "nProt"), "") << evento;

  const std::string pasta = Pedir(*c, "BPE.GetPathEvento(2)");
  ASSERT_EQ(pasta.rfind("OK: ", 0), 0u) << pasta;
  EXPECT_TRUE(std::filesystem::is_directory(pasta.substr(4, pasta.size() - 5))) << pasta;

  struct Caso {
    std::string comando, resposta;
  } casos[] = {
      {"BPE.GetPathEvento(99)", "ERRO: Tipo de evento inválido: 99\x03"},
      {"BPE.DistribuicaoDFePorChaveBPe(35,06157250000116," + chave + ")",
       "OK: Serviço ainda não disponibilizado pela Sefaz\x03"},
      {"BPE.DistribuicaoDFePorNSU(35,06157250000116,1)", "OK: Serviço ainda não disponibilizado pela Sefaz\x03"},
      {"BPE.DistribuicaoDFePorUltNSU(35,06157250000116,1)", "OK: Serviço ainda não disponibilizado pela Sefaz\x03"},
      {"BPE.CancelarBPe(123,Justificativa longa o bastante,06157250000116)", "ERRO: Chave 123 inválida.\x03"},
  };
  for (const Caso& k : casos) EXPECT_EQ(Pedir(*c, k.comando), k.resposta) << k.comando;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
