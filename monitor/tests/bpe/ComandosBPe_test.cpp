#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <regex>
#include <string>

#include "documents/bpe/VozuBPeConfiguracoes.h"
#include "monitor/bpe/BPeDoMonitor.h"
#include "monitor/bpe/VozuObjetoBPe.h"
#include "monitor/command/VozuCmd.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::bpe {
namespace {

// A road ticket of Sao Paulo issued by the certificate's taxpayer.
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

std::string Valor(const std::string& texto, const std::string& chave) {
  std::smatch m;
  if (!std::regex_search(texto, m, std::regex("(^|\n)" + chave + "=([^\r]*)\r\n"))) return "<sem " + chave + ">";
  return m[2];
}

// The command object on the monitor's component, every call to the
// authorities' stand-in.
class ComandosBPe : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    auto& conf = bpe.ConfiguracoesBPe();
    conf.Geral().SetSSLLib(vero::documents::TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    conf.WebServices().SetSalvar(false);
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetSalvar(true);
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Arquivos().SetSalvarEvento(true);
    conf.Arquivos().SetPathEvento(pasta.Path("eventos"));
    conf.Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) +
                                   "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b");
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/ws/";
    conf.Arquivos().SetIniServicos(pasta.Write(
        "enderecos.ini", "[BPe_SP_H]\nBPeStatusServico_1.00=" + base + "BPeStatusServico.asmx\nBPeRecepcao_1.00=" +
                             base + "BPeRecepcao.asmx\nBPeConsultaProtocolo_1.00=" + base +
                             "BPeConsulta.asmx\nBPeRecepcaoEvento_1.00=" + base +
                             "BPeRecepcaoEvento.asmx\nURL-QRCode=https://127.0.0.1/bpe/qrcode\n"
                             "URL-ConsultaBPe=https://127.0.0.1/bpe/consulta\n"));
    bpe.SSL().SetArquivoCA(servidor.ArquivoAC());
  }

  std::string Rodar(const std::string& comando) {
    TVozuCmd cmd;
    cmd.SetComando(comando);
    objeto.Executar(cmd);
    return cmd.Resposta();
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-bpe-comandos"};
  TBPeDoMonitor bpe;
  TVozuObjetoBPe objeto{nullptr, bpe};
};

TEST_F(ComandosBPe, StatusCreateSendConsultCancelAndEventFolders) {
  char data[32];
  const std::time_t agora = std::time(nullptr);
  std::strftime(data, sizeof data, "%d/%m/%Y %H:%M:%S", std::localtime(&agora));
  const std::string ini = std::regex_replace(kBilhete, std::regex("\\{DATA\\}"), data);

  const std::string status = Rodar("BPE.StatusServico");
  EXPECT_NE(status.find("[Status]\r\n"), std::string::npos) << status;
  struct Campo {
    const char* chave;
    const char* valor;
  };
  for (const Campo& k : {Campo{"Versao", "1.00"}, Campo{"tpAmb", "2"}, Campo{"VerAplic", "RS20240801BPe"},
                         Campo{"CStat", "107"}, Campo{"XMotivo", "Servico em Operacao"}, Campo{"CUF", "43"},
                         Campo{"TMed", "3"}})
    EXPECT_EQ(Valor(status, k.chave), k.valor) << k.chave << "\n" << status;

  // Built and saved: the answer is the file's name.
  const std::string criado = Rodar("BPE.CriarBPe(\"" + ini + "\")");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(criado, m, std::regex("(\\d{44})-bpe\\.xml"))) << criado;
  const std::string chave = m[1];
  EXPECT_EQ(chave.substr(0, 2), "35");
  EXPECT_EQ(chave.substr(6, 14), "06157250000116");
  const std::string arquivo = criado.substr(0, criado.find("-bpe.xml") + 8);
  EXPECT_TRUE(std::filesystem::exists(arquivo)) << criado;

  const std::string envio = Rodar("BPE.EnviarBPe(\"" + arquivo + "\",3,1)");
  EXPECT_NE(envio.find("[Envio]\r\n"), std::string::npos) << envio;
  for (const Campo& k : {Campo{"CStat", "100"}, Campo{"CUF", "43"}, Campo{"VerAplic", "RS20240801BPe"},
                         Campo{"XMotivo", "Autorizado o uso do BP-e"}, Campo{"tpAmb", "2"}})
    EXPECT_EQ(Valor(envio, k.chave), k.valor) << k.chave << "\n" << envio;
  const std::string protocolo = Valor(envio, "NProt");
  EXPECT_EQ(protocolo.size(), 15u) << envio;

  const std::string consulta = Rodar("BPE.ConsultarBPe(" + chave + ")");
  EXPECT_NE(consulta.find("[Consulta]\r\n"), std::string::npos) << consulta;
  EXPECT_EQ(Valor(consulta, "CStat"), "100") << consulta;
  EXPECT_EQ(Valor(consulta, "ChBPe"), chave) << consulta;
  EXPECT_EQ(Valor(consulta, "NProt"), protocolo) << consulta;

  const std::string cancela = Rodar("BPE.CancelarBPe(" + chave + ",Passageiro desistiu da viagem,06157250000116)");
  EXPECT_EQ(cancela.rfind("Evento registrado e vinculado a BP-e\r\n", 0), 0u) << cancela;
  EXPECT_NE(cancela.find("[Cancelamento]\r\n"), std::string::npos) << cancela;
  for (const Campo& k : {Campo{"CStat", "135"}, Campo{"tpEvento", "110111"}, Campo{"CUF", "35"},
                         Campo{"nSeqEvento", "1"}, Campo{"VerAplic", "RS20240801BPe"}, Campo{"tpAmb", "2"}})
    EXPECT_EQ(Valor(cancela, k.chave), k.valor) << k.chave << "\n" << cancela;
  EXPECT_EQ(Valor(cancela, "chBPe"), chave) << cancela;

  // A second event by INI: its section and fields come from its own answer.
  const std::string evento =
      Rodar("BPE.EnviarEvento(\"[EVENTO]\nidLote=41\n[EVENTO001]\nchBPe=" + chave +
            "\ncOrgao=35\nCNPJ=06157250000116\ndhEvento=" + data +
            "\ntpEvento=110115\nnSeqEvento=1\nxJust=Passageiro nao embarcou\nnProt=" + protocolo + "\n\")");
  EXPECT_NE(evento.find("[EVENTO110115]\r\n"), std::string::npos) << evento;
  for (const Campo& k : {Campo{"CStat", "135"}, Campo{"tpEvento", "110115"}, Campo{"cOrgao", "35"},
                         Campo{"nSeqEvento", "1"}, Campo{"xEvento", "Evento"}})
    EXPECT_EQ(Valor(evento, k.chave), k.valor) << k.chave << "\n" << evento;
  EXPECT_EQ(Valor(evento, "chBPe"), chave) << evento;

  const std::string pastaCanc = Rodar("BPE.GetPathEvento(2)");
  EXPECT_EQ(pastaCanc.rfind(pasta.Path("eventos"), 0), 0u) << pastaCanc;
  try {
    Rodar("BPE.GetPathEvento(99)");
    ADD_FAILURE() << "ordinal 99 accepted";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Tipo de evento inválido: 99");
  }
}

}  // namespace
}  // namespace vero::monitor::bpe
