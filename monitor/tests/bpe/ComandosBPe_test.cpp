/*
 * Takes one road ticket through its life by monitor commands: service status, creation, sending,
 * consultation, cancellation, a further event and the event folder. Everything runs in a single
 * test because each step uses what an earlier one answered. Creation gives the file and the key,
 * sending gives the protocol, and the consultation and both events must then refer to that same
 * ticket. Values are picked out of the INI answers by key.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <regex>
#include <string>

#include "documents/bpe/VozuBPeConfiguracoes.h"
#include "monitor/bpe/BPeDoMonitor.h"
#include "monitor/bpe/VozuObjetoBPe.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/tests/bpe/ObjetoBPeTeste.h"
#include "testsupport/BilheteBPeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::bpe {
namespace {

// The shared road ticket issued by the certificate's taxpayer, dated by
// each test.
const std::string kBilhete = vero::testsupport::BilheteBPeIniCom(
    {{"dhEmi", "{DATA}"}, {"CNPJ", vero::testsupport::cCNPJClienteSefaz}});

// Returns the text between "key=" and the CR LF, so "CUF=43\r\n" gives 43. The key must start a
// line, and case counts: ChBPe and chBPe are different keys. A missing key gives a marker text
// instead of an empty one, so it cannot be mistaken for a key without value. The key goes into the
// expression unescaped and must therefore be a plain name.
std::string Valor(const std::string& texto, const std::string& chave) {
  std::smatch m;
  if (!std::regex_search(texto, m, std::regex("(^|\n)" + chave + "=([^\r]*)\r\n"))) return "<sem " + chave + ">";
  return m[2];
}

class ComandosBPe : public ObjetoBPeTeste {
 protected:
  ComandosBPe() : ObjetoBPeTeste("vero-bpe-comandos") {}
};

TEST_F(ComandosBPe, StatusCreateSendConsultCancelAndEventFolders) {
  char data[32];
  const std::time_t agora = std::time(nullptr);
  // The issue date is the current time in the form the INI uses. The same text is used again as
  // the date of the second event.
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
  // The key is taken from the file name, whose 44 digits hold the state in the first two and the
  // issuer's CNPJ in positions 7 to 20, hence substr(6, 14).
  std::smatch m;
  ASSERT_TRUE(std::regex_search(criado, m, std::regex("(\\d{44})-bpe\\.xml"))) << criado;
  const std::string chave = m[1];
  EXPECT_EQ(chave.substr(0, 2), "35");
  EXPECT_EQ(chave.substr(6, 14), "06157250000116");
  // Keeps the path up to and including "-bpe.xml", which is eight characters long, and drops
  // whatever the answer has after it.
  const std::string arquivo = criado.substr(0, criado.find("-bpe.xml") + 8);
  EXPECT_TRUE(std::filesystem::exists(arquivo)) << criado;

  // The ticket has to be sent before the steps below, which look for its authorisation and
  // protocol.
  const std::string envio = Rodar("BPE.EnviarBPe(\"" + arquivo + "\",3,1)");
  EXPECT_NE(envio.find("[Envio]\r\n"), std::string::npos) << envio;
  for (const Campo& k : {Campo{"CStat", "100"}, Campo{"CUF", "43"}, Campo{"VerAplic", "RS20240801BPe"},
                         Campo{"XMotivo", "Autorizado o uso do BP-e"}, Campo{"tpAmb", "2"}})
    EXPECT_EQ(Valor(envio, k.chave), k.valor) << k.chave << "\n" << envio;
  // Kept for two later uses: the consultation must report the same protocol, and the second event
  // quotes it.
  const std::string protocolo = Valor(envio, "NProt");
  EXPECT_EQ(protocolo.size(), 15u) << envio;

  const std::string consulta = Rodar("BPE.ConsultarBPe(" + chave + ")");
  EXPECT_NE(consulta.find("[Consulta]\r\n"), std::string::npos) << consulta;
  EXPECT_EQ(Valor(consulta, "CStat"), "100") << consulta;
  EXPECT_EQ(Valor(consulta, "ChBPe"), chave) << consulta;
  EXPECT_EQ(Valor(consulta, "NProt"), protocolo) << consulta;

  const std::string cancela = Rodar("BPE.CancelarBPe(" + chave + ",Passageiro desistiu da viagem,06157250000116)");
  // Unlike the answers before it, this one opens with the message as a line of its own, and the
  // section follows.
  EXPECT_EQ(cancela.rfind("Evento registrado e vinculado a BP-e\r\n", 0), 0u) << cancela;
  EXPECT_NE(cancela.find("[Cancelamento]\r\n"), std::string::npos) << cancela;
  // CUF is 35 here, the state that begins the key, while the status and the sending answered 43.
  for (const Campo& k : {Campo{"CStat", "135"}, Campo{"tpEvento", "110111"}, Campo{"CUF", "35"},
                         Campo{"nSeqEvento", "1"}, Campo{"VerAplic", "RS20240801BPe"}, Campo{"tpAmb", "2"}})
    EXPECT_EQ(Valor(cancela, k.chave), k.valor) << k.chave << "\n" << cancela;
  EXPECT_EQ(Valor(cancela, "chBPe"), chave) << cancela;

  // A second event by INI: its section and fields come from its own answer.
  const std::string evento =
      Rodar("BPE.EnviarEvento(\"[EVENTO]\nidLote=41\n[EVENTO001]\nchBPe=" + chave +
            "\ncOrgao=35\nCNPJ=06157250000116\ndhEvento=" + data +
            "\ntpEvento=110115\nnSeqEvento=1\nxJust=Passageiro nao embarcou\nnProt=" + protocolo + "\n\")");
  // The section follows the type of the event, 110115, and not the EVENTO001 under which the
  // request listed it.
  EXPECT_NE(evento.find("[EVENTO110115]\r\n"), std::string::npos) << evento;
  for (const Campo& k : {Campo{"CStat", "135"}, Campo{"tpEvento", "110115"}, Campo{"cOrgao", "35"},
                         Campo{"nSeqEvento", "1"}, Campo{"xEvento", "Evento"}})
    EXPECT_EQ(Valor(evento, k.chave), k.valor) << k.chave << "\n" << evento;
  EXPECT_EQ(Valor(evento, "chBPe"), chave) << evento;

  const std::string pastaCanc = Rodar("BPE.GetPathEvento(2)");
  // Only the start of the path is fixed: the folder must lie under the test's own events folder,
  // whatever is added below it.
  EXPECT_EQ(pastaCanc.rfind(pasta.Path("eventos"), 0), 0u) << pastaCanc;
  try {
    Rodar("BPE.GetPathEvento(99)");
    // Reached only if the command did not throw. It records the failure without throwing, so the
    // handler below cannot hide it.
    ADD_FAILURE() << "ordinal 99 accepted";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Tipo de evento inválido: 99");
  }
}

}  // namespace
}  // namespace vero::monitor::bpe
