// The ESC/ECF records, the serial link and the error texts.

#include <cmath>
#include <cstdio>
#include <exception>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/VozuECFInterno.h"
#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/drivers/VozuECFEpson.h"
#include "fiscal_printer/drivers/VozuECFEscECF.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using interno::Dormir;
using Relogio = TVozuECFRelogio;

namespace {

constexpr char SOH = 0x01, ENQ = 0x05, ACK = 0x06, DC1 = 0x11, NAK = 0x15, SYN = 0x16;

uint8_t Byte(const std::string& s, size_t i) { return static_cast<uint8_t>(s[i]); }

std::string N(int64_t v) { return std::to_string(v); }

// ---------------------------------------------------------------- error texts

const char* const kListaA[] = {
    "Comando enviado não pode ser executado, pois existe um Cupom Fiscal aberto.",
    "Comando enviado não pode ser executado, pois existe um Comprovante Não Fiscal aberto.",
    "Comando enviado não pode ser executado, pois existe um Comprovante de Crédito ou Débito aberto.",
    "Comando enviado não pode ser executado, pois existe um Estorno de Comprovante de Crédito ou Débito aberto.",
    "Comando enviado não pode ser executado, pois existe um Relatório Gerencial aberto.",
};
const char* const kTextoP =
    "A quantidade de parcelas somente pode ser especificada para os pagamentos que envolvam meios que aceitem a "
    "emissão de CCD.";
const char* const kTextoL = "Limite máximo de pagamentos por documento já foi atingido.";
const char* const kTextoN = "Comando não pode ser executado em documento não pago.";
const char* const kTextoS = "Comando não pode ser executado após desconto ou acréscimo em Subtotal";
const char* const kTextoD = "Comando de acréscimo/desconto já executado.";
const char* const kTextoC = "Comando de consumidor já executado no clichê";

struct TMotivo {
  int CAT;
  int Motivo;
  const char* Texto;
};

// Reasons 1-5 of categories 5 to 7 are list A, added by the look-up.
constexpr TMotivo kMotivos[] = {
    {1, 1, "O comando enviado para a impressora não existe no Software Básico"},
    {2, 1, "Conteúdo de parâmetro inválido no comando."},
    {2, 2, "Falta parâmetro no comando"},
    {2, 3, "Excesso de parâmetros no comando"},
    {2, 4, "COO inicial maior que COO final."},
    {2, 5, "CRZ inicial maior que CRZ final"},
    {2, 6, "Data inicial maior que Data final"},
    {3, 1, "Excedeu a capacidade máxima do totalizador."},
    {4, 1, "Comando só pode ser executado em intervenção"},
    {4, 2, "Comando não pode ser executado em intervenção"},
    {4, 3, "Comando não pode ser executado localmente"},
    {4, 4, "Comando não pode ser executado remotamente"},
    {5, 6, "Comando enviado não pode ser executado, pois o ECF está em repouso."},
    {5, 7, "A quantidade máxima de itens em um Cupom Fiscal foi ultrapassada."},
    {5, 8, kTextoP},
    {5, 9, kTextoL},
    {5, 10, "Cancelamento de um Cupom Fiscal somente será permitido após o estorno de todos os CCDs emitidos."},
    {5, 11, kTextoN},
    {5, 12, kTextoS},
    {5, 13, kTextoD},
    {5, 14, kTextoC},
    {6, 6, "A quantidade máxima de itens em um Comprovante Não Fiscal foi ultrapassada."},
    {6, 7, kTextoP},
    {6, 8, kTextoL},
    {6, 9, "Cancelamento de um Comprovante Não Fiscal somente será permitido após o estorno de todos os CCDs emitidos."},
    {6, 10, kTextoN},
    {6, 11, kTextoS},
    {6, 12, kTextoD},
    {6, 13, kTextoC},
    {7, 6, "Não existe CCD para o pagamento especificado."},
    {7, 7, "CCD especificado já foi impresso."},
    {7, 8, "CCD especificado já foi re-impresso"},
    {7, 9, "CCD especificado já foi estornado."},
    {7, 10, "CDD não especificado no estorno não foi impresso"},
    {7, 11, "limite máximo de CCD’s por cupom foi excedido."},
    {7, 12, "Comando enviado não pode ser executado dentro de CCD"},
    {7, 13, "Documento anterior diferente de Cupom Fiscal e Comprovante Não fiscal."},
    {7, 14, "Envio de texto genérico para CCD ou Relatório Gerencial já fechado."},
    {8, 1, "Redução Z pendente ou já realizada na data"},
    {9, 1, "Memória Fiscal inicializada em outro ECF"},
    {9, 2, "Memória de Fita Detalhe inicializada em outro de ECF."},
    {9, 3, "Marca do ECF, Tipo ou Modelo incompatível com o gravado na Memória Fiscal."},
    {9, 4, "Número de série da MF diferente do gravado na MFD."},
    {9, 5, "Não foi localizado o número de série na MF."},
    {9, 6, "Não foi localizado na MF o registro do BR."},
    {9, 7, "Não foi localizado na MF o Símbolo da moeda."},
    {9, 8, "Não foram localizados na MF os símbolos de criptografia do GT."},
    {9, 9, "Não foi localizado na MF o CNPJ/ IE ou IM do usuário"},
    {9, 10, "Versão do Software básico inválida."},
    {9, 11, "Memória Fiscal foi desconectada."},
    {9, 12, "MFD foi desconectada"},
    {9, 13, "Erro de gravação na Memória fiscal."},
    {9, 14, "Erro de gravação na MFD"},
    {9, 15, "Erro na recuperação de dados da MF."},
    {9, 16, "Erro na recuperação de dados da MFD"},
    {9, 17, "Checksum inválido no comando recebido pelo ECF."},
    {10, 1, "Documento não inserido"},
    {11, 1, "Excedida a quantidade permitida."},
    {11, 2, "Não permitida na condição"},
    {13, 1, "Qualquer alteração do relógio não permitida."},
    {13, 2, "Entrada ou saída de verão não permitida"},
    {13, 3, "Relógio com data/hora anterior ao último documento gravado na MFD."},
    {13, 4, "Data/hora do relógio inválida"},
    {14, 1, "Índice de alíquota de ICMS já existente."},
    {14, 2, "Índice de alíquota de ISSQN já existente  "},
    {14, 3, "Índice de ISSQN não permitido."},
    {14, 4, "Índice de Meio de pagamento já existente"},
    {14, 5, "Índice de Não Fiscal já existente."},
    {14, 6, "Índice de relatório gerencial já existente"},
    {14, 7, "Excedida a quantidade máxima"},
    {15, 1, "Caractere de controle inválido no comando recebido pelo ECF."},
    {15, 2, "Checksum inválido no comando recebido pelo ECF"},
};

const char* const kCategorias[] = {
    "Comando Inválido",
    "Erro em parâmetro do comando",
    "Overflow de capacidade",
    "Erro de contexto",
    "Erro em Cupom Fiscal",
    "Erro em Comprovante Não Fiscal",
    "Erro em Relatório Gerencial ou CCD",
    "Erro em Redução Z",
    "Integridade",
    "Cheque/CMC-7",
    "Autenticação",
    "Sem Papel",
    "Relógio",
    "Programação",
    "Protocolo",
    "Erro específico do Fabricante",
};

std::string TextoMotivo(int ACAT, int AMotivo) {
  if (ACAT >= 5 && ACAT <= 7 && AMotivo >= 1 && AMotivo <= 5) return kListaA[AMotivo - 1];
  for (const auto& m : kMotivos)
    if (m.CAT == ACAT && m.Motivo == AMotivo) return m.Texto;
  return "";
}

}  // namespace

// ---------------------------------------------------------------- command record

void TVozuECFEscECFComando::SetCMD(uint8_t ACMD) {
  CMD = ACMD;
  EXT = 0;
  TimeOut = 0;
  Params.clear();
}

void TVozuECFEscECFComando::AddParamString(const std::string& AString) {
  std::string texto = AString;
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  std::string guardado;
  guardado.reserve(texto.size());
  for (const char c : texto) {
    const auto b = static_cast<uint8_t>(c);
    if (b < 0x20 || b > 0x7F) {
      char esc[5];
      std::snprintf(esc, sizeof esc, "\\x%02X", b);
      guardado += esc;
    } else {
      guardado += c;
    }
  }
  Params.push_back(guardado);
}

void TVozuECFEscECFComando::AddParamInteger(int64_t AValue) { Params.push_back(N(AValue)); }

void TVozuECFEscECFComando::AddParamDouble(double AValue, int32_t ADecimais) {
  Params.push_back(N(vero::foundation::ArredondarPrecisao(AValue * std::pow(10.0, ADecimais))));
}

void TVozuECFEscECFComando::AddParamDateTime(TDateTime AValue, char ATipo, const std::string& ASufixo) {
  const char* formato = ATipo == 'D' ? "ddmmyyyy" : (ATipo == 'H' || ATipo == 'T') ? "hhnnss" : "ddmmyyyyhhnnss";
  Params.push_back(FormatDateTime(formato, AValue) + ASufixo);
}

std::string TVozuECFEscECFComando::GetComando() const {
  if (CMD == 255 && EXT == 0) throw EVozuECFErro("Para comandos 255, EXT deve ser especificado");
  std::string params;
  for (const auto& p : Params) params += vero::foundation::StringToBinaryString(p) + "|";
  if (params.size() > kEscECFMaxParams)
    throw EVozuECFCMDInvalido("Parâmetros do comando " + N(CMD) + " com " + N(static_cast<int64_t>(params.size())) +
                              " bytes; o limite é " + N(kEscECFMaxParams));
  std::string corpo;
  corpo += static_cast<char>(SEQ);
  corpo += static_cast<char>(CMD);
  corpo += static_cast<char>(EXT);
  corpo += static_cast<char>(params.size() & 0xFF);
  corpo += static_cast<char>((params.size() >> 8) & 0xFF);
  corpo += params;
  uint32_t soma = 0;
  for (const char c : corpo) soma += static_cast<uint8_t>(c);
  return std::string(1, SOH) + corpo + static_cast<char>(soma & 0xFF);
}

// ---------------------------------------------------------------- answer record

void TVozuECFEscECFRET::SetTexto(const std::string& AValue) {
  if (AValue == fTexto) return;
  if (AValue.size() < 4) throw EVozuECFErro("RET deve ter tamanho de 4 bytes");
  fTexto = AValue.substr(0, 4);
  Motivo = Byte(fTexto, 0);
  Auxiliar = Byte(fTexto, 1);
  MotivoFabricante = Byte(fTexto, 2);
  Situacao = Byte(fTexto, 3);
}

void TVozuECFEscECFRET::Clear() {
  fTexto.clear();
  Motivo = Auxiliar = MotivoFabricante = Situacao = 0;
}

void TVozuECFEscECFResposta::Clear(bool ALimparParams) {
  if (ALimparParams) Params.clear();
  RET.Clear();
  SEQ = 5;
  CMD = EXT = CAT = 0;
  TBR = 0;
  CHK = 0;
  BRS.clear();
  fResposta.clear();
}

void TVozuECFEscECFResposta::SetResposta(const std::string& AValue) {
  Clear(true);
  if (AValue.empty()) return;
  if (AValue.size() == 6 || AValue[0] == DC1 || AValue[0] == NAK) {
    fResposta = AValue;
    CAT = AValue.size() > 1 ? Byte(AValue, 1) : 0;
    RET.SetTexto(AValue.size() > 2 ? AValue.substr(2, 4) : "");
    return;
  }
  if (AValue.size() < 12)
    throw EVozuECFSemResposta("Tamanho de Resposta muito curto: " + N(static_cast<int64_t>(AValue.size())) + " bytes");
  fResposta = AValue;
  SEQ = Byte(AValue, 1);
  CMD = Byte(AValue, 2);
  EXT = Byte(AValue, 3);
  CAT = Byte(AValue, 4);
  RET.SetTexto(AValue.substr(5, 4));
  TBR = Byte(AValue, 9) | (Byte(AValue, 10) << 8);
  if (AValue.size() < static_cast<size_t>(12 + TBR))
    throw EVozuECFSemResposta("Tamanho de Resposta muito curto: " + N(static_cast<int64_t>(AValue.size())) + " bytes");
  BRS = AValue.substr(11, static_cast<size_t>(TBR));
  CHK = Byte(AValue, 11 + static_cast<size_t>(TBR));
  uint32_t soma = 0;
  for (size_t i = 1; i < 11 + static_cast<size_t>(TBR); ++i) soma += Byte(AValue, i);
  if ((soma & 0xFF) != CHK)
    throw EVozuECFSemResposta("Erro CHK Resposta. Calculado:" + N(soma & 0xFF) + " Recebido:" + N(CHK));
  size_t inicio = 0;
  for (size_t p = BRS.find('|'); p != std::string::npos; p = BRS.find('|', inicio)) {
    Params.push_back(BRS.substr(inicio, p - inicio));
    inicio = p + 1;
  }
  if (inicio < BRS.size()) Params.push_back(BRS.substr(inicio));
}

// ---------------------------------------------------------------- serial link

TVozuECFEscECFProtocolo::TVozuECFEscECFProtocolo(TVozuECFEscECF& AECF) : ECF(AECF) {}
TVozuECFEscECFProtocolo::~TVozuECFEscECFProtocolo() = default;

std::string TVozuECFEscECFProtocolo::PreparaCmd(const std::string& CmdExtBcd) {
  if (CmdExtBcd.size() < 7) throw EVozuECFErro("Comando EscECF inválido");
  const uint8_t cmd = Byte(CmdExtBcd, 0), ext = Byte(CmdExtBcd, 1);
  if (cmd == 255 && ext == 0) throw EVozuECFErro("Erro ! CMD = 255 e EXT = 0");
  if (cmd != 255 && ext != 0) throw EVozuECFErro("Erro ! EXT deve ser 0 quando comando <> 255");
  auto& c = ECF.EscECFComando();
  c.SetCMD(cmd);
  c.EXT = ext;
  TStringList linhas;
  linhas.SetText(CmdExtBcd.substr(2));
  for (int i = 0; i < linhas.Count(); ++i) c.Params.push_back(linhas[i]);
  return c.Comando();
}

void TVozuECFEscECFProtocolo::Sincroniza() {
  auto& serial = ECF.Device()->Serial();
  Falhas = 0;
  while (!Sincronizado && Falhas < 6) {
    ECF.GravaLog("    Sincronismo TX -> " + std::string(1, SYN), true);
    std::string r;
    try {
      serial.SendByte(SYN);
      r = serial.RecvBufferStr(2, 2000);
    } catch (const std::exception&) {
      r.clear();
    }
    ECF.GravaLog("    Sincronismo RX <- " + r, true);
    if (r.size() == 2 && r[0] == SYN) {
      ECF.EscECFComando().SEQ = static_cast<uint8_t>(Byte(r, 1) + 1);
      Sincronizado = true;
    } else {
      ++Falhas;
      ECF.GravaLog("     Falha SYN: " + N(Falhas));
      try {
        serial.Purge();
      } catch (const std::exception&) {
      }
      Dormir(100);
    }
  }
}

void TVozuECFEscECFProtocolo::PedeStatus(std::string& Retorno, Relogio::time_point& TempoLimite) {
  const std::string pedido = std::string(1, ENQ) + static_cast<char>(SeqStatus);
  ECF.GravaLog("         Status TX -> " + pedido, true);
  ECF.Device()->Serial().SendString(pedido);
  Retorno.clear();
  ProximoReenvio = Relogio::now() + std::chrono::milliseconds(1000);
  TempoLimite = Relogio::now() + std::chrono::seconds(ECF.TimeOut());
}

void TVozuECFEscECFProtocolo::Ativar() {
  auto* dev = ECF.Device();
  if (!dev || !dev->EhPortaSerial())
    throw EVozuECFErro("A impressora: " + ECF.GetModeloStr() + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  ECF.TVozuECFClass::Ativar();
  using vero::devices::TVozuHandShake;
  if (!ECF.EmLinha(ECF.TimeOut())) {
    if (dev->HandShake() != TVozuHandShake::hsDTR_DSR) dev->SetHandShake(TVozuHandShake::hsDTR_DSR);
    if (!ECF.EmLinha(ECF.TimeOut()) && dev->HandShake() != TVozuHandShake::hsNenhum)
      dev->SetHandShake(TVozuHandShake::hsNenhum);
  }
  Sincronizado = false;
  Reenvios = 0;
  ProximoReenvio = {};
  ECF.Informacoes().Clear();
  Sincroniza();
}

void TVozuECFEscECFProtocolo::Desativar() { ECF.TVozuECFClass::Desativar(); }

void TVozuECFEscECFProtocolo::TrataErro(const std::string& AErroMsg) {
  const std::string msg = "Erro retornado pela Impressora: " + ECF.GetModeloStr() + "\r\n\r\n" + AErroMsg;
  if (ECF.EscECFResposta().CAT == 12) {
    ECF.DoOnErrorSemPapel();
    return;
  }
  throw EVozuECFSemResposta(msg);
}

std::string TVozuECFEscECFProtocolo::EnviaComando_ECF(const std::string& ACmd) {
  RespostasOcupado = 0;
  ProximoReenvio = {};
  Sincroniza();
  if (!ACmd.empty()) PreparaCmd(ACmd);
  auto& cmd = ECF.EscECFComando();
  auto& resp = ECF.EscECFResposta();
  resp.Clear(true);
  const std::string quadro = cmd.Comando();
  if (Reenvios > 0) ECF.GravaLog("         Status TX -> " + quadro, true);
  ACKRecebido = false;
  Falhas = 0;
  SeqStatus = 0;
  ECF.ComandoEnviado.clear();
  ECF.RespostaComando.clear();

  const int32_t timeOutAnterior = ECF.TimeOut();
  if (cmd.TimeOut > timeOutAnterior) ECF.SetTimeOut(cmd.TimeOut);
  // A failed exchange also uses up its number: the next command must not
  // pass for a repetition of this one and get its answer.
  struct Restaura {
    TVozuECFEscECFProtocolo& p;
    int32_t t;
    bool enviado = false;
    ~Restaura() {
      try {
        p.ECF.SetTimeOut(t);
      } catch (...) {
      }
      if (enviado && std::uncaught_exceptions() > 0) {
        auto& c = p.ECF.EscECFComando();
        c.SEQ = static_cast<uint8_t>(c.SEQ + 1);
      }
      p.Reenvios = 0;
    }
  } restaura{*this, timeOutAnterior};

  auto& serial = ECF.Device()->Serial();
  serial.DeadlockTimeout = 2000;
  serial.Purge();
  while (ECF.ComandoEnviado.empty()) {
    serial.Purge();
    if (ECF.TransmiteComando(quadro)) ECF.ComandoEnviado = quadro;
  }
  restaura.enviado = true;
  ECF.LeResposta();

  ECF.GravaLog("            Resposta: SEQ:" + N(resp.SEQ) + " CMD:" + N(resp.CMD) + " EXT:" + N(resp.EXT) +
                   " CAT:" + N(resp.CAT) + " RET:" + resp.RET.Texto() + " TBR:" + N(resp.TBR) + " BRS:\"" +
                   resp.BRS + "\" CHK:" + N(resp.CHK),
               true);
  cmd.SEQ = static_cast<uint8_t>(cmd.SEQ + 1);
  restaura.enviado = false;

  std::string erro;
  if (resp.CAT > 0) {
    try {
      erro = ECF.TraduzErroMsg(resp);
    } catch (const std::exception& e) {
      erro = "Resposta do ECF inválida\r\n" + std::string(e.what());
    }
  } else if (!resp.Resposta().empty() && resp.Resposta()[0] == NAK) {
    // A refusal without a category must not pass for success.
    erro = "Comando recusado pela impressora (NAK)";
  }
  if (erro.empty()) {
    Dormir(ECF.IntervaloAposComando);
    return "";
  }
  if (Reenvios < 5 && resp.CAT == 15 && resp.RET.Motivo == 1) {
    ECF.GravaLog("    Falha SYN - RX <- " + resp.Resposta(), true);
    Sincronizado = false;
    ++Reenvios;
    return EnviaComando_ECF("");
  }
  if (Reenvios < 5 && ECF.IsDaruma() && resp.CAT == 16 && resp.RET.Motivo == 140) {
    ECF.GravaLog("    Daruma Erro:140 - RX <- " + resp.Resposta(), true);
    Dormir(200);
    Sincronizado = false;
    ++Reenvios;
    return EnviaComando_ECF("");
  }
  TrataErro(erro);
  return "";
}

bool TVozuECFEscECFProtocolo::VerificaFimLeitura(std::string& Retorno, Relogio::time_point& TempoLimite) {
  // Bytes that start no answer form are line noise: drop them so the
  // answer behind them is still read.
  size_t inicio = 0;
  while (inicio < Retorno.size() && Retorno[inicio] != SOH && Retorno[inicio] != ACK && Retorno[inicio] != DC1 &&
         Retorno[inicio] != NAK)
    ++inicio;
  if (inicio > 0) Retorno.erase(0, inicio);

  auto& cmd = ECF.EscECFComando();
  auto& resp = ECF.EscECFResposta();
  bool completo = false;
  const char tipo = Retorno.empty() ? 0 : Retorno[0];
  const auto agora = [] { return Relogio::now(); };
  if (tipo == SOH) {
    if (Retorno.size() > 10) {
      const size_t tbr = Byte(Retorno, 9) | (Byte(Retorno, 10) << 8);
      completo = Retorno.size() >= 12 + tbr;
    }
  } else if (tipo == ACK) {
    SeqStatus = 0;
    ACKRecebido = true;
    ECF.GravaLog("                RX <- " + Retorno, true);
    PedeStatus(Retorno, TempoLimite);
  } else if (tipo == DC1) {
    completo = Retorno.size() > 5;
    if (completo && !ACKRecebido) {
      ECF.GravaLog("                RX <- " + Retorno, true);
      Dormir(100);
      ECF.GravaLog("        Reenvio TX -> " + ECF.ComandoEnviado, true);
      ECF.Device()->EnviaString(ECF.ComandoEnviado);
      Retorno.clear();
      completo = false;
      TempoLimite = agora() + std::chrono::seconds(ECF.TimeOut());
    }
  } else if (tipo == NAK) {
    completo = Retorno.size() > 5;
  }

  if (completo) {
    resp.SetResposta(Retorno.substr(0, tipo == SOH ? 12 + static_cast<size_t>(Byte(Retorno, 9) |
                                                                               (Byte(Retorno, 10) << 8))
                                                   : 6));
    if (tipo == SOH && resp.SEQ != cmd.SEQ) {
      const std::string msg = "Sequencia de Resposta (" + N(resp.SEQ) + ")" + "diferente da enviada (" + N(cmd.SEQ) +
                              "). Bloco Desprezado";
      ECF.GravaLog("              Erro <- " + msg + " - " + Retorno, true);
      completo = false;
      Retorno.clear();
      ++Falhas;
      ECF.GravaLog("         Falha: " + N(Falhas));
      if (Falhas <= 5) {
        ECF.Device()->Serial().Purge();
        PedeStatus(Retorno, TempoLimite);
      }
      return false;
    }
  }

  if (!completo) {
    if (ProximoReenvio != Relogio::time_point{} && agora() > ProximoReenvio && Falhas < 5) {
      ++Falhas;
      ECF.GravaLog("         Falha: " + N(Falhas));
      ECF.Device()->Serial().Purge();
      Dormir(50);
      if ((Falhas == 1 && cmd.CMD == 26) || cmd.CMD == 21) {
        PedeStatus(Retorno, TempoLimite);
      } else {
        ECF.GravaLog("        Reenvio TX -> " + ECF.ComandoEnviado, true);
        ECF.Device()->EnviaString(ECF.ComandoEnviado);
        ProximoReenvio = agora() + std::chrono::milliseconds(1000);
      }
    }
    return false;
  }

  if (tipo == DC1) {
    const bool loop = RespostasOcupado >= 1 && (cmd.CMD == 20 || cmd.CMD == 22 || cmd.CMD == 26) &&
                      (ECF.IsBematech() || ECF.IsDaruma()) &&
                      static_cast<int64_t>(RespostasOcupado) * 50 >= static_cast<int64_t>(ECF.TimeOut()) * 1000;
    if (!loop) {
      ++RespostasOcupado;
      ECF.GravaLog("                RX <- " + Retorno + " (" + N(RespostasOcupado) + ")", true);
      Dormir(50);
      PedeStatus(Retorno, TempoLimite);
    } else {
      ECF.GravaLog("*** ECF em possível loop infinito: " + N(RespostasOcupado) +
                   " respostas de ocupado. Reenviando o último comando");
      ECF.GravaLog("        Reenvio TX -> " + ECF.ComandoEnviado, true);
      ECF.Device()->EnviaString(ECF.ComandoEnviado);
      Retorno.clear();
      RespostasOcupado = 0;
      TempoLimite = agora() + std::chrono::seconds(ECF.TimeOut());
    }
    return false;
  }

  RespostasOcupado = 0;
  if (tipo == SOH && resp.CAT == 0 && (resp.RET.Motivo & 1) == 0) {
    char tbr[8];
    std::snprintf(tbr, sizeof tbr, "%04d", resp.TBR);
    ECF.GravaLog("     " + std::string(tbr) + " bytes RX <- " + Retorno, true);
    ++SeqStatus;
    PedeStatus(Retorno, TempoLimite);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- error text

std::string TVozuECFEscECF::TraduzErroMsg(const TVozuECFEscECFResposta& AResposta) const {
  const int cat = AResposta.CAT;
  const int motivo = AResposta.RET.Motivo;
  std::string categoria = cat >= 1 && cat <= 16 ? kCategorias[cat - 1] : "";
  std::string texto;
  if (cat == 16) {
    if (IsEpson())
      texto = DescricaoRetornoEpson(AResposta.RET.MotivoFabricante, AResposta.RET.Motivo);
    else if (IsDaruma())
      texto = DescricaoRetornoDaruma(AResposta.RET.MotivoFabricante, AResposta.RET.Motivo);
  } else {
    texto = TextoMotivo(cat, motivo);
  }
  std::string r = "Categoria: " + N(cat) + "-" + categoria + "\r\nMotivo: " + N(motivo);
  if (!texto.empty()) r += "-" + texto;
  return r;
}

}  // namespace vero::fiscal_printer
