// The BP-e component end to end on the stand-in of the authorities: a
// ticket read from INI, signed, sent and authorised, consulted and
// cancelled by event, through the container the component is handed.

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "documents/bpe/BilhetesBPe.h"
#include "documents/bpe/EventoBPe.h"
#include "documents/bpe/VozuBPe.h"
#include "documents/bpe/webservices/BPeServicosComponente.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "foundation/text/VozuUtilStrings.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe {
namespace {

using VozuDFeConversao::TVozuTipoEvento;

const char* const kBilheteIni = R"([infBPe]
[IDE]
mod=63
serie=1
nBP=123
cBP=10203040
modal=1
dhEmi=15/01/2024 10:30:00
tpEmis=1
verProc=Vero 1.0
tpBPe=0
indPres=1
UFIni=SP
cMunIni=3550308
UFFim=RJ
cMunFim=3304557
[emit]
CNPJ=11222333000181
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
nParcelas=1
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

// Same text with the certificate's issuer and a number of its own, since
// the stand-in keeps what it authorised for the run.
std::string BilheteIni() {
  std::string ini = kBilheteIni;
  for (size_t p; (p = ini.find("CNPJ=11222333000181")) != std::string::npos;)
    ini.replace(p, 19, std::string("CNPJ=") + vero::testsupport::cCNPJClienteSefaz);
  ini.replace(ini.find("nBP=123"), 7, "nBP=" + std::to_string(std::time(nullptr) % 100000000L + 1));
  return ini;
}

TEST(ComponenteBPeNoServidor, BilheteDoIniAutorizadoConsultadoECancelado) {
  auto& servidor = vero::testsupport::TServidorSefaz::Instancia();
  servidor.Reiniciar();
  vero::testsupport::TToolSandbox pasta{"vero-bpe-componente"};
  TDedoVAd bpe;
  auto& conf = bpe.Configuracoes();
  conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
  conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
  conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
  conf.WebServices().SetUF("SP");
  conf.WebServices().SetAmbiente(TVozuTipoAmbiente::taHomologacao);
  conf.WebServices().SetTimeOut(60000);
  conf.WebServices().SetSalvar(false);
  conf.Geral().SetSalvar(false);
  conf.Arquivos().SetSalvar(false);
  conf.Arquivos().SetSalvarEvento(false);
  conf.Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) + "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b");
  const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/ws/";
  conf.Arquivos().SetIniServicos(pasta.Write(
      "enderecos.ini", "[BPe_SP_H]\nBPeStatusServico_1.00=" + base + "BPeStatusServico.asmx\nBPeRecepcao_1.00=" +
                           base + "BPeRecepcao.asmx\nBPeConsultaProtocolo_1.00=" + base +
                           "BPeConsulta.asmx\nBPeRecepcaoEvento_1.00=" + base +
                           "BPeRecepcaoEvento.asmx\nURL-QRCode=http://127.0.0.1/bpe/qrCode\n"
                           "URL-ConsultaBPe=http://127.0.0.1/bpe/consulta\n"));
  bpe.SSL().SetArquivoCA(servidor.ArquivoAC());
  TWebServices& ws = WebServicesDoComponente(bpe);
  EXPECT_EQ(&WebServicesDoComponente(bpe), &ws);

  ASSERT_TRUE(bpe.Bilhetes().CarregarIni(BilheteIni()));
  TBilhete& bilhete = bpe.Bilhetes().Items(0);
  EXPECT_NE(bilhete.XMLBilhete().find("<nParcelas>001</nParcelas>"), std::string::npos);
  bilhete.Assinar();
  bilhete.Validar();
  const std::string chave = bilhete.ChaveAcesso();
  ASSERT_EQ(chave.size(), 44u);

  ASSERT_TRUE(ws.Enviar->Executar()) << ws.Enviar->Msg;
  EXPECT_EQ(ws.Enviar->cStat, 100);
  EXPECT_EQ(bilhete.BPe().procBPe.cStat, 100);
  EXPECT_FALSE(bilhete.BPe().procBPe.nProt.empty());
  EXPECT_EQ(bilhete.BPe().procBPe.nProt, ws.Enviar->Protocolo);
  EXPECT_NE(bilhete.XMLBilhete().find("<bpeProc"), std::string::npos);

  // The ticket as it went out carries a signature xmlsec1 accepts.
  const std::string pem = pasta.Path("cert.pem");
  pasta.Must("openssl pkcs12 -in '" + vero::testsupport::CertificadoClienteSefaz() + "' -passin pass:" +
             vero::testsupport::cSenhaClienteSefaz + " -nokeys -clcerts -out '" + pem + "'");
  pasta.Write("enviado.xml", ws.Enviar->XMLEnviado);
  const auto verificado =
      pasta.Run("xmlsec1 --verify --id-attr:Id infBPe --trusted-pem '" + pem + "' enviado.xml 2>&1");
  EXPECT_EQ(verificado.exitCode, 0) << verificado.output;

  ASSERT_TRUE(bpe.WebServices().ConsultarSituacao(chave)) << bpe.WebServices().Msg();
  EXPECT_EQ(ws.Consulta->cStat, 100);
  EXPECT_EQ(bpe.WebServices().ProtocoloConsulta(), bilhete.BPe().procBPe.nProt);

  // The cancellation takes key, issuer and protocol from the loaded ticket.
  TInfEvento& ev = bpe.EventoBPe().Evento.New()->InfEvento;
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = TVozuTipoEvento::teCancelamento;
  ev.detEvento.xJust = "Viagem cancelada pelo passageiro";
  ASSERT_TRUE(bpe.EnviarEvento(1));
  EXPECT_EQ(ev.chBPe, chave);
  EXPECT_EQ(ev.CNPJ, vero::testsupport::cCNPJClienteSefaz);
  EXPECT_EQ(ev.detEvento.nProt, bilhete.BPe().procBPe.nProt);
  EXPECT_EQ(ws.EnvEvento->cStat, 135) << ws.EnvEvento->xMotivo;

  ASSERT_TRUE(bpe.WebServices().ConsultarSituacao(chave)) << bpe.WebServices().Msg();
  // The stand-in keeps the ticket's situation and lists its events.
  ASSERT_EQ(ws.Consulta->procEventoBPe->Count(), 1);
  EXPECT_EQ(ws.Consulta->procEventoBPe->Items(0)->RetEventoBPe.RetInfEvento.tpEvento, TVozuTipoEvento::teCancelamento);
  EXPECT_EQ(ws.Consulta->procEventoBPe->Items(0)->RetEventoBPe.RetInfEvento.cStat, 135);
}

}  // namespace
}  // namespace vero::documents::bpe
