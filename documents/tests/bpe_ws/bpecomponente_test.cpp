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
#include "testsupport/BilheteBPeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe {
namespace {

using VozuDFeConversao::TVozuTipoEvento;

// The ticket with the certificate's issuer, one installment and a number of
// its own, since the stand-in keeps what it authorised for the run.
std::string BilheteIni() {
  // The remainder plus one keeps the number between 1 and 100000000, never zero: a clock of
  // 1700000005 gives 5 + 1 = 6. Two calls within the same second give the same number.
  std::string ini = vero::testsupport::BilheteBPeIniCom(
      {{"nBP", std::to_string(std::time(nullptr) % 100000000L + 1)}, {"nParcelas", "1"}});
  // Every occurrence is replaced, and 19 is the length of the searched text: 5 for "CNPJ=" plus 14
  // digits. The loop ends because the replacement no longer matches, so the client's CNPJ must
  // differ from the one searched for.
  for (size_t p; (p = ini.find("CNPJ=11222333000181")) != std::string::npos;)
    ini.replace(p, 19, std::string("CNPJ=") + vero::testsupport::cCNPJClienteSefaz);
  return ini;
}

// The stages share one component and one loaded ticket, so their order is fixed: the consultation
// compares its protocol with the one the reception stored, and the cancellation needs a ticket
// already authorised.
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
  // A second call must hand back the same object. Further down, calls made through bpe are checked
  // by reading ws, which works only if both reach the same services.
  EXPECT_EQ(&WebServicesDoComponente(bpe), &ws);

  ASSERT_TRUE(bpe.Bilhetes().CarregarIni(BilheteIni()));
  TBilhete& bilhete = bpe.Bilhetes().Items(0);
  // The INI gives 1 installment and the XML carries it padded to three digits, 001.
  EXPECT_NE(bilhete.XMLBilhete().find("<nParcelas>001</nParcelas>"), std::string::npos);
  bilhete.Assinar();
  bilhete.Validar();
  const std::string chave = bilhete.ChaveAcesso();
  // The access key has 44 characters. The test stops here otherwise, since the consultation and
  // the event checks below depend on it.
  ASSERT_EQ(chave.size(), 44u);

  ASSERT_TRUE(ws.Enviar->Executar()) << ws.Enviar->Msg;
  EXPECT_EQ(ws.Enviar->cStat, 100);
  // The answer must reach the ticket as well as the service object, because the later stages read
  // the protocol from the ticket.
  EXPECT_EQ(bilhete.BPe().procBPe.cStat, 100);
  EXPECT_FALSE(bilhete.BPe().procBPe.nProt.empty());
  EXPECT_EQ(bilhete.BPe().procBPe.nProt, ws.Enviar->Protocolo);
  EXPECT_NE(bilhete.XMLBilhete().find("<bpeProc"), std::string::npos);

  // The ticket as it went out carries a signature xmlsec1 accepts.
  const std::string pem = pasta.Path("cert.pem");
  // Only the client's certificate is exported, without its private key or other certificates. It
  // then serves xmlsec1 as the trusted certificate for the check.
  pasta.Must("openssl pkcs12 -in '" + vero::testsupport::CertificadoClienteSefaz() + "' -passin pass:" +
             vero::testsupport::cSenhaClienteSefaz + " -nokeys -clcerts -out '" + pem + "'");
  // The text that was sent is checked, not the ticket's current XML, which by now is wrapped in
  // bpeProc.
  pasta.Write("enviado.xml", ws.Enviar->XMLEnviado);
  // The signature refers to the signed element by its Id. With no DTD to declare that attribute as
  // an identifier, xmlsec1 must be told so for infBPe or it cannot resolve the reference.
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
  // The test set only time, type and reason, so the values compared here were filled in by
  // EnviarEvento. They are visible because ev is a reference to the component's own event, not a
  // copy.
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
