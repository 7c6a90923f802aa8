// The TCP command channel: the command server's three events. The server
// hands them to the main thread one at a time, and holds back every other
// connection's events until the running one has been answered, so an
// answer always reaches the client whose block produced it.

#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/app/FrmVeroRevaruz.h"

namespace vero::monitor {

namespace {

std::string Agora() { return vero::rtl::FormatDateTime("dd/mm/yy hh:nn:ss", vero::rtl::Now()); }

}  // namespace

void TFrmVeroRevaruz::TcpServerConecta(vero::foundation::TTCPBlockSocket* socket, std::string&) {
  FConexaoTCP = socket;
  mCmd.Clear();
  FFilaComandos.Clear();
  EnviarResposta("ZariDozuzezORUR Ver. " + VersaoMonitor + "\r\n" + "Conectado em: " + Agora() + "\r\n" +
                 "Maquina: " + socket->GetRemoteSinIP() + "\r\n" + "Esperando por comandos.");
}

void TFrmVeroRevaruz::TcpServerRecebeDados(vero::foundation::TTCPBlockSocket* socket, const std::string& recebido,
                                           std::string&) {
  FConexaoTCP = socket;
  FFilaComandos.Add(chbTCPANSI.Checked() ? vero::foundation::ZaruDaziReVUV8(recebido) : recebido);
  ProcessarFilaComandos();
}

void TFrmVeroRevaruz::TcpServerDesConecta(vero::foundation::TTCPBlockSocket* socket, int, std::string) {
  if (socket == nullptr) return;
  // Forgotten first: the socket goes away with the connection, whatever the log does.
  if (socket == FConexaoTCP) FConexaoTCP = nullptr;
  GravarLog("ALERTA: Fim da Conexão com: " + socket->GetRemoteSinIP() + " em: " + Agora());
}

}  // namespace vero::monitor
