// The BPE commands at their borders: printing without a linked receipt,
// a cancellation whose CNPJ is refused after the consultation and before
// any event leaves, and one whose CNPJ comes from the key.

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <regex>
#include <string>
#include <vector>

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

// The command object on the monitor's component, every call to the
// authorities' stand-in.
class BordasBPe : public ::testing::Test {
 public:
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
  vero::testsupport::TToolSandbox pasta{"vero-bpe-bordas"};
  TBPeDoMonitor bpe;
  TVozuObjetoBPe objeto{nullptr, bpe};
};

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "<sem erro>";
}

int Quantos(const std::vector<nlohmann::json>& pedidos, const std::string& servico) {
  int n = 0;
  for (const auto& p : pedidos) n += p.value("servico", "") == servico ? 1 : 0;
  return n;
}

// A ticket built and saved from the INI; its file name and key.
std::string Criar(BordasBPe& t, std::string& chave) {
  char data[32];
  const std::time_t agora = std::time(nullptr);
  std::strftime(data, sizeof data, "%d/%m/%Y %H:%M:%S", std::localtime(&agora));
  const std::string criado = t.Rodar("BPE.CriarBPe(\"" + std::regex_replace(kBilhete, std::regex("\\{DATA\\}"), data) + "\")");
  std::smatch m;
  EXPECT_TRUE(std::regex_search(criado, m, std::regex("(\\d{44})-bpe\\.xml"))) << criado;
  chave = m[1];
  return criado.substr(0, criado.find("-bpe.xml") + 8);
}

TEST_F(BordasBPe, ImpressaoSemDABPELigado) {
  std::string chave;
  const std::string arquivo = Criar(*this, chave);
  const std::string evento = pasta.Write(
      "evento.xml", "<eventoBPe xmlns=\"http://www.portalfiscal.inf.br/bpe\" versao=\"1.00\"><infEvento Id=\"ID110111" +
                        chave + "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>06157250000116</CNPJ><chBPe>" + chave +
                        "</chBPe><dhEvento>2024-01-16T10:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
                        "<nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"1.00\"><evCancBPe><descEvento>"
                        "Cancelamento</descEvento><nProt>135240000000001</nProt><xJust>Passageiro desistiu"
                        "</xJust></evCancBPe></detEvento></infEvento></eventoBPe>");
  bpe.SetDABPE(nullptr);
  for (const std::string& comando : {"BPE.ImprimirDABPE(\"" + arquivo + "\")",
                                     "BPE.ImprimirEvento(\"" + evento + "\",\"" + arquivo + "\")"}) {
    SCOPED_TRACE(comando);
    EXPECT_EQ(Erro([&] { Rodar(comando); }), "Componente DABPE não associado.");
  }
}

TEST_F(BordasBPe, CNPJDoCancelamento) {
  std::string chave;
  const std::string arquivo = Criar(*this, chave);
  ASSERT_EQ(chave.size(), 44u);
  // authorised, so that the consultation finds its protocol
  ASSERT_NE(Rodar("BPE.EnviarBPe(\"" + arquivo + "\",1,1)").find("CStat=100"), std::string::npos);
  struct Caso {
    const char* cnpj;
    const char* erro;  // nullptr: the event leaves
  };
  const Caso casos[] = {
      {"12345678000100", "CNPJ/CPF 12345678000100 inválido."},
      {"11144477734", "CNPJ/CPF 11144477734 inválido."},
      {"", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cnpj);
    servidor.Reiniciar();
    const std::string comando = "BPE.CancelarBPe(" + chave + ",Passageiro desistiu da viagem," + c.cnpj + ")";
    const std::string erro = Erro([&] { Rodar(comando); });
    const auto pedidos = servidor.Pedidos();
    if (c.erro != nullptr) {
      EXPECT_EQ(Quantos(pedidos, "bpeconsulta"), 1);
      EXPECT_EQ(erro, c.erro);
      EXPECT_EQ(Quantos(pedidos, "bperecepcaoevento"), 0);
      continue;
    }
    // the issuer's CNPJ from positions 7 to 20 of the key
    EXPECT_EQ(erro, "<sem erro>");
    ASSERT_EQ(Quantos(pedidos, "bperecepcaoevento"), 1);
    for (const auto& p : pedidos) {
      if (p.value("servico", "") != "bperecepcaoevento") continue;
      EXPECT_NE(p.value("corpo", "").find("<CNPJ>06157250000116</CNPJ>"), std::string::npos) << p.value("corpo", "");
    }
  }
}

}  // namespace
}  // namespace vero::monitor::bpe
