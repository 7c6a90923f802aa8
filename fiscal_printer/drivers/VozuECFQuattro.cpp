// The Quattro driver: link, framing and the printer's error table.

#include "fiscal_printer/drivers/VozuECFQuattro.h"

#include <chrono>
#include <thread>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

constexpr char ESC = 0x1B;
const std::string kCRLF = "\r\n";

struct TErro {
  int32_t Codigo;
  const char* Texto;
};
constexpr TErro kErros[] = {
    {2, "O parâmetro de código enviado no comando não pode ser zero."},
    {3, "O parâmetro de valor enviado no comando possui caracteres não numéricos."},
    {4, "O parâmetro de quantidade enviado no comando não pode ser zero."},
    {5, "O primeiro dígito do parâmetro deve ser obrigatoriamente zero."},
    {6, "O valor informado no comando não pode ser zero."},
    {7, "Foi detectado um byte não alfanumérico."},
    {8, "O parâmetro informado só possui espaços ou zeros"},
    {9, "O código de tributação não é válido."},
    {10, "O código de tributação não foi programado."},
    {11, "No há documento para autenticar."},
    {12, "O comando não foi terminado corretamente"},
    {13, "O preço total do item não pode ser zero."},
    {14, "O cabeçalho não foi programado"},
    {15, "O relógio não foi programado."},
    {16, "O número do caixa não foi programado."},
    {17, "O cupom está aberto."},
    {18, "O desconto não pode ser maior ou igual ao total."},
    {19, "A operação comandada não é permitida."},
    {20, "Código do par Contador/Totalizador é inválido."},
    {23, "Código de indicador inválido"},
    {25, "Número de linhas maior que 10."},
    {26, "Parâmetro diferente de “S”ou “N”."},
    {27, "A porcentagem não confere."},
    {28, "O cupom não está aberto."},
    {29, "Não está em intervenção técnica."},
    {31, "Taxa não pode ser zero ou espaços."},
    {32, "O comando deve ser terminado com 4 zeros."},
    {33, "A Tabela está completa."},
    {34, "Primeiro caracter diferente de “T” ou “S”"},
    {35, "Código de tributação inválido."},
    {36, "O valor não é válido."},
    {37, "A legenda não é válida."},
    {38, "O número da redução não é válido."},
    {39, "Registro não encontrado."},
    {40, "Não pode autenticar."},
    {42, "Comando não pode ser realizado neste modo de operação."},
    {43, "É preciso tirar leitura X."},
    {44, "É preciso executar redução Z."},
    {45, "Não é possível executar duas reduções no mesmo dia."},
    {49, "Comando permitido somente antes da primeira venda."},
    {50, "Não é permitido entrar no horário de verão das 23 às 24h."},
    {51, "Não é permitido sair do horário de verão das 24h à 1h."},
    {52, "Venda Bruta diária excederia 12 dígitos após o comando ou o valor total do item tem mais de 11 dígitos."},
    {53, "Número de caracteres ímpar."},
    {54, "Caracteres inválidos."},
    {55, "Modalidade de pagamento não ativa."},
    {56, "Acréscimo maior que o total."},
    {57, "Contador/Totalizador não fiscal desativado ou Tentativa de acumular em totalizadores não fiscais "
         "positivos e negativos no mesmo comprovante não fiscal."},
    {58, "Número de modalidades de pagamento maior que 10."},
    {59, "Cupom já foi totalizado. Falta fechar."},
    {60, "Não pode executar cancelamento."},
    {61, "O dia já foi encerrado."},
    {62, "O cupom está sendo totalizado."},
    {63, "A data é inválida."},
    {64, "Cupom com acumulador negativo não pode ser totalizado."},
    {65, "Comando válido apenas em cupom não fiscal."},
    {66, "Comando válido apenas em cupom fiscal."},
    {67, "Só é permitido um lançamento (ESC.07) em um comprovante não-fiscal"},
    {68, "Impressora sem papel."},
    {69, "Ocorreu falta de energia durante execução de comando."},
    {70, "A palavra TOTAL não é permitida."},
    {71, "Acerto de relógio no modo venda só pode ser feita com data igual."},
    {72, "Acerto de relógio em venda só até 5 minutos."},
    {73, "Acerto de relógio em venda só uma vez após a redução."},
    {75, "Já se encontra no horário de verão"},
    {76, "Já saiu do horário de verão"},
    {77, "Comando não-definido"},
    {78, "COO informado não consta na tabela"},
    {79, "Mais de 2 minutos dentro do Comprovante Vinculado"},
    {80, "<esc>.08 não é aceito neste modo"},
    {81, "Mais de 10 minutos dentro do relatório gerencial"},
    {83, "Item a cancelar não existe"},
    {84, "Item já foi cancelado"},
    {85, "Comando com tamanho errado"},
    {86, "Tabela de Vinculados vazia"},
    {87, "Cancelamento de item em cupom com acréscimo / Apenas um acréscimo por cupom / Apenas um desconto no "
         "subtotal por cupom / Nenhum item após acréscimo ou desconto no subtotal."},
    {88, "Comando não aceito em cupom vinculado"},
    {89, "Comando não aceito em relatório gerencial"},
    {90, "Não há Segunda via para imprimir"},
    {91, "Tipo de modalidade de pagamento não existe/ Tipo de parâmetro do comando não existe."},
    {92, "Valor do cheque não pode ser nulo ou valor não cabe no extenso."},
    {93, "Layout do cheque é inválido ou mecanismo de impressão do cheque não está disponível."},
    {94, "Não pode sair do horário de verão : existe uma redução com menos de uma hora de diferença."},
    {95, "Segunda via do comprovante não fiscal vinculado já foi impressa."},
    {96, "Erro na gravação de modelo com cheque"},
    {97, "Desconto em ISS desabilitado / Desconto maior que o valor tributado."},
    {98, "Impressora não está respondendo."},
};
constexpr int32_t kSemPapel = 68;

const std::string kVerifique = kCRLF + "Verifique:" + kCRLF + "- A impressora está ligada ? " + kCRLF +
                               "- A tampa está aberta ?" + kCRLF + "- Os cabos estão conectados ?";

// The modem lines are absent on a pseudo-terminal; the link works without them.
void Linhas(vero::devices::TVozuDevice& dev) {
  try {
    if (dev.HandShake() == vero::devices::TVozuHandShake::hsDTR_DSR) dev.Serial().SetDTR(true);
    if (!dev.Serial().CTS()) dev.Serial().SetRTS(false);
  } catch (const std::exception&) {
  }
}

}  // namespace

TVozuECFQuattro::TVozuECFQuattro(TComponent* AOwner) : TVozuECFClass(AOwner) {
  if (Device()) Device()->SetHandShake(vero::devices::TVozuHandShake::hsDTR_DSR);
  Colunas = 40;
  ModeloStr = "Quattro";
  RFDID = "QT";
}

TVozuECFQuattro::~TVozuECFQuattro() = default;

std::string TVozuECFQuattro::PreparaCmd(const std::string& cmd) { return std::string(1, ESC) + "." + cmd + "}"; }

std::string TVozuECFQuattro::MensagemErro(int32_t ACodigo) {
  for (const auto& e : kErros)
    if (e.Codigo == ACodigo) return e.Texto;
  return "";
}

std::string TVozuECFQuattro::EnviaComando_ECF(const std::string& cmd) {
  const bool proximoBloco = cmd == "++";
  ComandoEnviado.clear();
  RespostaComando.clear();
  const std::string pacote = PreparaCmd(cmd);

  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().DeadlockTimeout = 2000;
  // The rest of a long answer waits in the buffer, so "++" must not purge.
  while (ComandoEnviado.empty()) {
    if (!proximoBloco) dev.Limpar();
    if (TransmiteComando(pacote)) ComandoEnviado = pacote;
  }
  Linhas(dev);
  LeResposta();

  if (RespostaComando.empty()) RespostaComando = ".-0001ERRO:         98}";
  const std::string& R = RespostaComando;
  std::string erro;
  bool falha = false;
  int32_t codigo = 0;
  if (R.rfind(".-P00", 0) == 0 && R.size() == 7) {
    falha = true;
    switch (R[5]) {
      case '2': erro = "Comando não foi enviado a Impressora."; break;
      case '3': erro = "Impressora fora de linha ou sem papel."; break;
      case '4':
      case '6': erro = "Não foi recebida a resposta da Impressora."; break;
      default: break;
    }
  } else if (R.rfind(".-P", 0) == 0) {
    const char st = R.size() >= 6 ? R[5] : ' ';
    if (st == '1') {
      erro = "Impressora fora de linha" + kCRLF;
      falha = true;
    } else if (st == '5') {
      const std::string cod = R.size() > 8 ? R.substr(8, 4) : "";
      if (cod != UltimoCodigoRetorno)
        DoOnMsgPoucoPapel("Papel acabando");
      else
        erro = "FIM DE PAPEL";
    }
  } else if (R.rfind(".-", 0) == 0) {
    const std::string campo = R.size() >= 4 ? R.substr(R.size() - 4, 3) : "";
    codigo = StrToIntDef(Trim(campo), -1);
    erro = MensagemErro(codigo);
    if (erro.empty()) erro = R.size() > 7 ? R.substr(6, R.size() - 7) : "";
    // A refusal must never pass as success, even with no text of its own.
    if (erro.empty()) erro = "Erro " + Trim(campo);
  } else if (R.rfind(".+", 0) == 0) {
    UltimoCodigoRetorno = R.substr(2, 4);
  }
  // Any other answer is taken as it came.

  if (falha) erro += kVerifique;
  if (!erro.empty()) {
    if (erro == "FIM DE PAPEL" || codigo == kSemPapel) {
      DoOnErrorSemPapel();
      return R;
    }
    throw EVozuECFSemResposta("Erro retornado pela Impressora: " + ModeloStr + kCRLF + kCRLF + erro);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(IntervaloAposComando));
  return R;
}

bool TVozuECFQuattro::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point&) {
  return Retorno.size() >= 3 && Retorno.back() == '}';
}

bool TVozuECFQuattro::VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite) {
  if (!EmLinha(1)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return false;
  }
  vero::devices::TVozuDevice& dev = *Device();
  dev.Limpar();
  dev.EnviaString(PreparaCmd("23"));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::string r;
  for (int i = 0; i < 10 && !VerificaFimLeitura(r, TempoLimite); ++i) {
    try {
      r += dev.LeString(100);
    } catch (const std::exception&) {
    }
  }
  return VerificaFimLeitura(r, TempoLimite) && r.size() >= 6 && r[5] == '0';
}

void TVozuECFQuattro::Ativar() {
  if (Device() && !Device()->EhPortaSerial())
    throw EVozuECFErro("A impressora: " + ModeloStr + " requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  TVozuECFClass::Ativar();
  CacheNumVersao.clear();
  CacheNumECF.clear();
  CacheNumCRO.clear();
  ModeloStr = "Quattro";
  try {
    Device()->Limpar();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (GetNumVersao().empty()) throw EVozuECFNaoInicializado("Erro inicializando a impressora " + ModeloStr);
  } catch (...) {
    Desativar();
    throw;
  }
}

std::string TVozuECFQuattro::GetNumVersao() {
  if (CacheNumVersao.empty()) {
    const std::string r = EnviaComando("5604");
    if (r.rfind(".+04", 0) == 0 && r.size() >= 9) CacheNumVersao = r.substr(4, 5);
  }
  return CacheNumVersao;
}

void TVozuECFQuattro::ColetaRelatorioSerial(const std::string& cmd, TStringList& Linhas) {
  struct Restaura {
    TVozuECFQuattro& d;
    bool r;
    int32_t t;
    ~Restaura() {
      d.ReTentar = r;
      d.TempoInicioMsg = t;
    }
  } restaura{*this, ReTentar, TempoInicioMsg};
  Linhas.Clear();
  ReTentar = false;
  TempoInicioMsg = 10;

  std::string texto;
  try {
    texto = EnviaComando(cmd, 10);
    for (;;) {
      const std::string bloco = EnviaComando("++", 10);
      texto += bloco;
      if (bloco.find(".]}") != std::string::npos) break;
    }
  } catch (...) {
    // A cut transfer is not a complete reading: end it and report the failure.
    try {
      EnviaComando("41", 10);
    } catch (const std::exception&) {
    }
    throw;
  }

  for (size_t p; (p = texto.find(".]}")) != std::string::npos;) texto.erase(p, 3);
  while (!texto.empty()) {
    size_t fim = texto.find('}');
    if (fim == std::string::npos) fim = texto.size();
    const size_t ini = texto.find(".+");
    // A record's data starts after ".+" and its four-character code.
    const size_t de = (ini == std::string::npos || ini > fim) ? 0 : ini + 6;
    Linhas.Add(de < fim ? texto.substr(de, fim - de) : "");
    texto.erase(0, fim + 1);
  }
}

std::unique_ptr<TVozuECFClass> CriarECFQuattro(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFQuattro>(AOwner);
}

}  // namespace vero::fiscal_printer
