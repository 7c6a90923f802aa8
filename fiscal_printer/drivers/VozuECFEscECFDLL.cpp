// ESC/ECF through the maker's interface library: the library frames and
// paces the exchange; this side only writes the command as text and reads
// the answer text back into the answer record.

#include <cstdio>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/VozuECFInterno.h"
#include "fiscal_printer/drivers/VozuECFEscECF.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::fiscal_printer {

using interno::Dormir;

namespace {

const std::string kDLL = "InterfaceEpson.dll";
constexpr size_t kTamanhoBuffer = 65536;

std::string N(int64_t v) { return std::to_string(v); }

}  // namespace

TVozuECFEscECFProtocoloEpsonDLL::TVozuECFEscECFProtocoloEpsonDLL(TVozuECFEscECF& AECF)
    : TVozuECFEscECFProtocolo(AECF), fBuffer(kTamanhoBuffer + 1, '\0') {
  const std::string pasta = ECF.PathDLL.empty() ? "" : vero::foundation::PathWithDelim(ECF.GetPathDLL());
  const std::pair<const char*, void**> entradas[] = {
      {"EPSON_Serial_Abrir_Porta", reinterpret_cast<void**>(&xEPSON_Serial_Abrir_Porta)},
      {"EPSON_Serial_Fechar_Porta", reinterpret_cast<void**>(&xEPSON_Serial_Fechar_Porta)},
      {"EPSON_Send_From_FileEX", reinterpret_cast<void**>(&xEPSON_Send_From_FileEX)},
  };
  for (const auto& [nome, ponteiro] : entradas) {
    if (*ponteiro) continue;
    void* f = nullptr;
    if (!vero::foundation::CarregarFuncaoDLL(pasta + kDLL, nome, f) || !f) {
      *ponteiro = nullptr;
      throw EVozuECFErro(std::string("Erro ao carregar a função:") + nome + " de: " + kDLL);
    }
    *ponteiro = f;
  }
}

void TVozuECFEscECFProtocoloEpsonDLL::Ativar() {
  ECF.PaginaDeCodigo = 852;
  ECF.GravaLog("   xEPSON_Serial_Abrir_Porta( 115200, 0 )");
  const int codigo = xEPSON_Serial_Abrir_Porta(115200, 0);
  if (codigo != 0)
    throw EVozuECFErro("Erro: " + N(codigo) + " ao abrir a Porta: " + ECF.Device()->Porta() + ", usando: " + kDLL);
  ECF.TVozuECFClass::Ativar();
}

void TVozuECFEscECFProtocoloEpsonDLL::Desativar() {
  ECF.GravaLog("   xEPSON_Serial_Fechar_Porta");
  const int codigo = xEPSON_Serial_Fechar_Porta();
  if (codigo != 0)
    throw EVozuECFErro("Erro: " + N(codigo) + " ao Fechar a PortaPorta: " + ECF.Device()->Porta() +
                       ", usando: " + kDLL);
  TVozuECFEscECFProtocolo::Desativar();
}

std::string TVozuECFEscECFProtocoloEpsonDLL::TextoComando() const {
  const auto& c = ECF.EscECFComando();
  char cmd[4];
  std::snprintf(cmd, sizeof cmd, "%02X", c.CMD);
  std::string texto = std::string(cmd) + "|";
  for (const auto& p : c.Params) {
    for (const char b : vero::foundation::StringToBinaryString(p)) {
      if (b == '\0')
        texto += "[NULL]";
      else
        texto += b;
    }
    texto += "|";
  }
  return texto;
}

std::string TVozuECFEscECFProtocoloEpsonDLL::EnviaComando_ECF(const std::string& ACmd) {
  if (!ACmd.empty()) PreparaCmd(ACmd);
  auto& resp = ECF.EscECFResposta();
  resp.Clear(true);
  ECF.EscECFComando().Comando();  // the same limits as on the serial port
  const std::string texto = TextoComando();
  fBuffer[0] = '\0';
  fBuffer[kTamanhoBuffer] = '\0';
  ECF.GravaLog("   xEPSON_Send_From_FileEX -> " + texto, true);
  const int codigo = xEPSON_Send_From_FileEX(texto.c_str(), fBuffer.data());
  ECF.ComandoEnviado = texto;
  std::string resposta(fBuffer.data());
  while (!resposta.empty() && static_cast<unsigned char>(resposta.back()) <= ' ') resposta.pop_back();
  ECF.RespostaComando = resposta;
  ECF.GravaLog("      Resp: " + N(codigo) + "  Retorno:" + resposta, true);
  if (codigo != 0 && resposta.empty())
    throw EVozuECFErro("Erro: " + N(codigo) + " ao executar EPSON_Send_From_FileEX");

  std::vector<std::string> campos;
  size_t inicio = 0;
  for (int i = 0; i < 5; ++i) {
    const size_t p = resposta.find('|', inicio);
    campos.push_back(resposta.substr(inicio, p == std::string::npos ? std::string::npos : p - inicio));
    if (p == std::string::npos) {
      inicio = std::string::npos;
      break;
    }
    inicio = p + 1;
  }
  if (campos.size() < 5) throw EVozuECFCMDInvalido("Resposta Inválida de EPSON_Send_From_FileEX");
  const auto byte = [](const std::string& s) { return static_cast<uint8_t>(vero::rtl::StrToInt(s)); };
  resp.CAT = byte(campos[0]);
  std::string ret;
  for (int i = 1; i <= 4; ++i) ret += static_cast<char>(byte(campos[static_cast<size_t>(i)]));
  resp.RET.SetTexto(ret);
  resp.BRS = inicio == std::string::npos ? "" : resposta.substr(inicio);
  resp.TBR = static_cast<int32_t>(resp.BRS.size());
  size_t de = 0;
  for (size_t p = resp.BRS.find('|'); p != std::string::npos; p = resp.BRS.find('|', de)) {
    resp.Params.push_back(resp.BRS.substr(de, p - de));
    de = p + 1;
  }
  if (de < resp.BRS.size()) resp.Params.push_back(resp.BRS.substr(de));

  if (resp.CAT == 0) {
    Dormir(ECF.IntervaloAposComando);
    return resposta;
  }
  TrataErro(ECF.TraduzErroMsg(resp));
  return resposta;
}

bool TVozuECFEscECFProtocoloEpsonDLL::VerificaFimLeitura(std::string&, TVozuECFRelogio::time_point&) { return true; }

}  // namespace vero::fiscal_printer
