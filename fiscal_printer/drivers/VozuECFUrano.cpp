// The Urano driver: link, registers, tables, receipts and readings.

#include "fiscal_printer/drivers/VozuECFUrano.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/drivers/VozuECFCampos.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::foundation::PadRight;

namespace {

constexpr char ESC = 0x1B;
const std::string kFim = "XXXXX";

struct TRetorno {
  int32_t Codigo;
  const char* Texto;
};
constexpr TRetorno kRetornos[] = {
    {0, "Nenhuma resposta do ECF"},
    {34, "Cancelamento inválido"},
    {35, "Abertura do Dia inválida"},
    {36, "Aliquota inexistente"},
    {37, "Erro na gravação da Memoria Fiscal"},
    {39, "Erro na gravação da Memoria Fiscal"},
    {41, "Erro na gravação da Memoria Fiscal"},
    {40, "Impressora em intervenção técnica"},
    {42, "Indice de Aliquota inválido"},
    {44, "Desconto Inválido"},
    {61, "Desconto Inválido"},
    {47, "Violaçao da memoria RAM"},
    {48, "Comando aceito apenas durante Interveção Técnica"},
    {50, "Fechamendo do dia (Redução Z) não realizada"},
    {51, "Fechamendo do dia (Redução Z) já realizada"},
    {52, "Comando fora da sequência"},
    {53, "Venda não iniciada (Abra o Cupom)"},
    {54, "Não houve pagamento"},
    {55, "Cupom já totalizado"},
    {56, "Comando inexistente"},
    {57, "TimeOut de transmissão de Comando"},
    {63, "Cancelamento de Cupom Inválido"},
    {65, "Alteração do Horário de Verão não permitida nesse momento"},
    {66, "Aliquota já programada"},
    {69, "Memória fiscal cheia"},
    {71, "Código de Produto inválido"},
    {72, "Limite do Valor Total por Item ultrapassado"},
    {73, "Cabeçalho já impresso"},
    {74, "Alteração do Horário de Verão, somente após Redução Z"},
    {75, "Alteração do Horário de Verão, permitida apenas 1 vez ao dia"},
    {76, "Relógio Inconsistente"},
    {82, "Falta Papel para autenticar documento"},
    {83, "Não há item a descontar"},
    {84, "Item a cancelar inexistente"},
    {85, "Item já cancelado"},
    {87, "Falta de Papel"},
    {88, "Acrescimo no SubTotal inválido"},
    {89, "Desconto no SubTotal inválido"},
    {91, "Total do Item Vendido resulta em Zero"},
    {93, "Indice de Forma de Pagamento inválido"},
    {94, "Indice de Forma de Pagamento já programado"},
    {96, "Limite de autenticação alcançado"},
    {97, "Indice de Forma de Pagamento não programado"},
    {98, "Valor Unitário inválido"},
    {99, "Quantidade inválida"},
    {100, "Aliquota inválida"},
    {105, "Vinculado não encontrado"},
    {106, "Valor da Aliquota inválido"},
    {109, "Número de Vinculados por cupom, excedido"},
    {110, "Vinculado cheio"},
    {111, "Acrescimo financeiro não habilitado"},
};
constexpr int32_t kRetornoOK = 33;
constexpr int32_t kSemPapel = 87;
constexpr int32_t kCabecalhoImpresso = 73;

// Halves to even, as the printer's fields are rounded.
int64_t Arred(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

// A fixed-width digit field; a number that does not fit is refused before
// anything is sent, so a wrong amount never reaches the fiscal memory.
using campos::Digitos;

std::string Reg2(int32_t n) { return vero::foundation::IntToStrZero(n, 2); }

}  // namespace

// ---------------------------------------------------------------- creation

TVozuECFUrano::TVozuECFUrano(TComponent* AOwner) : TVozuECFClass(AOwner) {
  if (Device()) Device()->SetHandShake(vero::devices::TVozuHandShake::hsRTS_CTS);
  ModeloStr = "Urano";
  RFDID = "UR";
}

TVozuECFUrano::~TVozuECFUrano() = default;

// ---------------------------------------------------------------- link

std::string TVozuECFUrano::PreparaCmd(const std::string& cmd) const {
  if (cmd.empty()) return "";
  return std::string(1, ESC) + "f" + cmd;
}

std::string TVozuECFUrano::MensagemRetorno(int32_t ACodigo) {
  if (ACodigo == kRetornoOK) return "";
  for (const auto& r : kRetornos)
    if (r.Codigo == ACodigo) return r.Texto;
  return std::string("Erro retornado pelo ECF: ") + (ACodigo < 10 ? "0" : "") + std::to_string(ACodigo);
}

std::string TVozuECFUrano::EnviaComando_ECF(const std::string& cmd) {
  struct Zera {
    int32_t& t;
    ~Zera() { t = 0; }
  } zera{TamanhoResposta};

  ComandoEnviado.clear();
  RespostaComando.clear();
  const bool bruto = cmd == "23" + kFim || cmd.rfind("27", 0) == 0;
  const std::string pacote = PreparaCmd(cmd);

  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().DeadlockTimeout = 2000;
  dev.Limpar();
  while (ComandoEnviado.empty()) {
    dev.Limpar();
    if (TransmiteComando(pacote)) ComandoEnviado = pacote;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  LeResposta();

  std::string resultado;
  int32_t codigo = kRetornoOK;
  if (bruto) {
    resultado = RespostaComando;
  } else {
    codigo = RespostaComando.empty() ? 0 : static_cast<uint8_t>(RespostaComando[0]);
    if (!RespostaComando.empty()) resultado = RespostaComando.substr(1);
  }
  const std::string texto = MensagemRetorno(codigo);
  if (!texto.empty()) {
    const std::string erro = "Erro retornado pela Impressora: " + ModeloStr + "\n\n" + texto;
    if (codigo != kSemPapel) throw EVozuECFSemResposta(erro);
    DoOnErrorSemPapel();
    return resultado;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(IntervaloAposComando));
  return resultado;
}

bool TVozuECFUrano::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) {
  if (TamanhoResposta >= 0) return static_cast<int32_t>(Retorno.size()) >= TamanhoResposta + 1;
  // A reading of unknown length ends when the printer falls silent, so a
  // long reading is not cut after its first read.
  if (Retorno.empty()) return false;
  std::string mais;
  try {
    mais = Device()->LeString(1000);
  } catch (const std::exception&) {
    mais.clear();
  }
  if (mais.empty()) return true;
  Retorno += mais;
  TempoLimite = TVozuECFRelogio::now() + std::chrono::seconds(TimeOut());
  return false;
}

void TVozuECFUrano::Ativar() {
  if (Device() && !Device()->EhPortaSerial())
    throw EVozuECFErro("A impressora: " + ModeloStr + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  if (Device()) Device()->SetHandShake(vero::devices::TVozuHandShake::hsRTS_CTS);
  TVozuECFClass::Ativar();
  try {
    fNumVersao.clear();
    fNumECF.clear();
    fNumCRO.clear();
    IdentificaConsumidorRodape = true;
    if (GetNumVersao().empty())
      throw EVozuECFNaoInicializado("Erro inicializando a impressora " + ModeloStr);
  } catch (...) {
    Desativar();
    throw;
  }
}

std::string TVozuECFUrano::Registro(int32_t ARegistrador) {
  TamanhoResposta = 21;
  return EnviaComando("24" + Reg2(ARegistrador) + kFim);
}

std::string TVozuECFUrano::RetornaInfoECF(const std::string& Registrador) {
  TamanhoResposta = 21;
  return Trim(EnviaComando("24" + Registrador + kFim));
}

// ---------------------------------------------------------------- registers

double TVozuECFUrano::LeValorRegistrador(const std::string& Registrador) {
  std::string t = RetornaInfoECF(Registrador);
  const size_t p = t.find('.');
  if (p != std::string::npos) t[p] = ',';
  // The first point is the decimal one; a text that does not read is 0.
  TFormatSettings fs = DefaultFormatSettings();
  fs.DecimalSeparator = ',';
  return static_cast<double>(Arred(StrToFloatDef(t, 0, fs) * 100)) / 100;
}

TDateTime TVozuECFUrano::GetDataHora() {
  const std::string d = RetornaInfoECF("27");
  const std::string h = RetornaInfoECF("28");
  const auto parte = [](const std::string& s, size_t p) { return StrToInt(s.size() >= p + 2 ? s.substr(p, 2) : s); };
  const int ano = parte(d, 6);
  return EncodeDate(ano < 100 ? 2000 + ano : ano, parte(d, 3), parte(d, 0)) +
         EncodeTime(parte(h, 0), parte(h, 3), parte(h, 6), 0);
}

std::string TVozuECFUrano::GetNumCupom() { return RetornaInfoECF("18"); }
std::string TVozuECFUrano::GetNumCRO() {
  if (fNumCRO.empty()) fNumCRO = RetornaInfoECF("23");
  return fNumCRO;
}
std::string TVozuECFUrano::GetNumECF() {
  if (fNumECF.empty()) fNumECF = RetornaInfoECF("26");
  return fNumECF;
}
std::string TVozuECFUrano::GetNumSerie() { return RetornaInfoECF("25"); }
std::string TVozuECFUrano::GetNumVersao() {
  if (fNumVersao.empty()) fNumVersao = RetornaInfoECF("97");
  return fNumVersao;
}
std::string TVozuECFUrano::GetCNPJ() { return RetornaInfoECF("30"); }
std::string TVozuECFUrano::GetIE() { return RetornaInfoECF("31"); }
std::string TVozuECFUrano::GetNumCRZ() { return RetornaInfoECF("24"); }
std::string TVozuECFUrano::GetNumGNF() { return RetornaInfoECF("20"); }
std::string TVozuECFUrano::GetNumCOOInicial() { return RetornaInfoECF("17"); }
double TVozuECFUrano::GetSubTotal() { return LeValorRegistrador("00"); }
double TVozuECFUrano::GetGrandeTotal() { return LeValorRegistrador("01"); }
double TVozuECFUrano::GetTotalCancelamentos() { return LeValorRegistrador("02"); }
double TVozuECFUrano::GetTotalDescontos() { return LeValorRegistrador("04"); }
double TVozuECFUrano::GetTotalAcrescimos() { return LeValorRegistrador("05"); }
double TVozuECFUrano::GetTotalIsencao() { return LeValorRegistrador("13"); }
double TVozuECFUrano::GetTotalNaoTributado() { return LeValorRegistrador("14"); }
double TVozuECFUrano::GetTotalSubstituicaoTributaria() { return LeValorRegistrador("15"); }
double TVozuECFUrano::GetVendaBruta() { return GetGrandeTotal() - LeValorRegistrador("32"); }
double TVozuECFUrano::GetTotalPago() { return fTotalPago; }
bool TVozuECFUrano::GetPoucoPapel() { return EnviaComando("271" + kFim) == "1"; }
bool TVozuECFUrano::GetGavetaAberta() { return false; }
bool TVozuECFUrano::GetHorarioVerao() { return false; }
bool TVozuECFUrano::GetArredonda() { return false; }

TVozuECFEstado TVozuECFUrano::GetEstado() {
  if (!Ativo()) {
    SetEstado(TVozuECFEstado::estNaoInicializada);
    return Estado();
  }
  const std::string r = EnviaComando("23" + kFim);
  const uint8_t b = r.empty() ? 0 : static_cast<uint8_t>(r[0]);
  TVozuECFEstado e = TVozuECFEstado::estDesconhecido;
  switch (b) {
    case '2': e = TVozuECFEstado::estRequerZ; break;
    case 'v': e = TVozuECFEstado::estLivre; break;
    case 'w': e = TVozuECFEstado::estVenda; break;
    case 'x': case 'y': e = TVozuECFEstado::estPagamento; break;
    case 124: e = TVozuECFEstado::estBloqueada; break;
    case 125: case 126: case 127: e = TVozuECFEstado::estRelatorio; break;
    default: break;
  }
  SetEstado(e);
  return e;
}

// ---------------------------------------------------------------- tables

void TVozuECFUrano::CarregaAliquotas() {
  TVozuECFClass::CarregaAliquotas();
  try {
    for (int i = 0; i <= 6; ++i) {
      const std::string r = Registro(34 + i);
      const std::string t = Trim(r);
      const double v = vero::foundation::TextoParaFloatDef(t, 0);
      if (v <= 0) continue;
      auto* a = Aliquotas().New();
      a->Indice = Reg2(i);
      a->Aliquota = v;
      if (r.size() >= 4 && r[3] == 'S') a->SetTipo('S');
    }
  } catch (...) {
    DescartaAliquotas();
    throw;
  }
}

void TVozuECFUrano::LerTotaisAliquota() {
  CarregaAliquotas();
  for (int i = 0; i < Aliquotas().Count(); ++i) Aliquotas()[i]->Total = LeValorRegistrador(Reg2(6 + i));
}

TVozuECFAliquota* TVozuECFUrano::AchaICMSAliquota(std::string& AAliquota) {
  const char c = AAliquota.empty() ? ' ' : AAliquota[0];
  switch (c) {
    case 'F': AAliquota = "16"; return nullptr;
    case 'I': AAliquota = "17"; return nullptr;
    case 'N': AAliquota = "18"; return nullptr;
    case 'T': AAliquota = "T" + vero::foundation::PadLeft(AAliquota.substr(1, 2), 2, '0'); break;
    default: break;
  }
  return TVozuECFClass::AchaICMSAliquota(AAliquota);
}

void TVozuECFUrano::CarregaFormasPagamento() {
  TVozuECFClass::CarregaFormasPagamento();
  try {
    for (int i = 0; i <= 9; ++i) {
      const std::string d = Trim(Registro(42 + i).substr(0, 22));
      if (d.empty()) continue;
      auto* f = FormasPagamento().New();
      f->Indice = Reg2(i);
      f->Descricao = d;
    }
  } catch (...) {
    DescartaFormasPagamento();
    throw;
  }
}

void TVozuECFUrano::LerTotaisFormaPagamento() {
  CarregaFormasPagamento();
  for (int i = 0; i < FormasPagamento().Count(); ++i)
    FormasPagamento()[i]->Total = LeValorRegistrador(Reg2(52 + i));
}

void TVozuECFUrano::ProgramaFormaPagamento(std::string&, bool, const std::string&) {}

void TVozuECFUrano::CarregaComprovantesNaoFiscais() {
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  try {
    for (int i = 0; i <= 14; ++i) {
      const std::string d = Trim(Registro(62 + i).substr(0, 22));
      if (d.empty()) continue;
      auto* c = ComprovantesNaoFiscais().New();
      c->Indice = Reg2(i);
      c->Descricao = d;
    }
  } catch (...) {
    DescartaComprovantesNaoFiscais();
    throw;
  }
}

void TVozuECFUrano::ProgramaComprovanteNaoFiscal(std::string&, const std::string&, const std::string&) {}

// ---------------------------------------------------------------- receipts

void TVozuECFUrano::AbreCupom() {
  try {
    EnviaComando("00" + kFim);
  } catch (const EVozuECFSemResposta&) {
    // The header already printed is no failure to open the receipt.
    if (RespostaComando.empty() || static_cast<uint8_t>(RespostaComando[0]) != kCabecalhoImpresso) throw;
  }
}

void TVozuECFUrano::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                              double Qtd, double ValorUnitario, double ValorDescontoAcrescimo,
                              const std::string& Unidade, const std::string& TipoDescontoAcrescimo,
                              const std::string& DescontoAcrescimo, int32_t) {
  if (Qtd > 9999) throw EVozuECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  if (ValorDescontoAcrescimo > 0 && DescontoAcrescimo == "A")
    throw EVozuECFCMDInvalido("ECF " + ModeloStr + " não permite Acréscimo por Item");
  std::string qtd, preco, tipoQtd;
  if (Qtd == std::floor(Qtd)) {
    tipoQtd = "0";
    qtd = Digitos(static_cast<int64_t>(Qtd), 7);
    preco = Digitos(Arred(ValorUnitario * 100), 9);
  } else {
    // The field holds three integer digits; more would lose the thousands.
    if (Qtd >= 1000) throw EVozuECFCMDInvalido("Quantidade fracionária deve ser inferior a 1000.");
    tipoQtd = "2";
    const std::string q = Digitos(Arred(Qtd * 1000), 7);
    qtd = q.substr(1, 3) + "," + q.substr(4, 3);
    preco = Digitos(Arred(ValorUnitario * 1000), 9);
  }
  std::string desconto;
  if (ValorDescontoAcrescimo > 0)
    desconto = TipoDescontoAcrescimo == "%" ? Digitos(Arred(ValorUnitario * Qtd * ValorDescontoAcrescimo), 11)
                                            : Digitos(Arred(ValorDescontoAcrescimo * 100), 9);
  EnviaComando("01" + PadRight(Codigo, 13) + PadRight(Descricao.substr(0, 66), 66) + qtd + preco + AliquotaECF +
                   PadRight(Unidade, 2) + tipoQtd + kFim,
               20);
  if (!desconto.empty()) EnviaComando("030" + PadRight("Desconto Aplicado", 26) + desconto + kFim);
  fTotalPago = 0;
}

void TVozuECFUrano::SubtotalizaCupom(double DescontoAcrescimo, const std::string&) {
  const std::string valor = Digitos(Arred(std::fabs(DescontoAcrescimo * 100)), 10);
  if (DescontoAcrescimo > 0)
    EnviaComando("090" + std::string(10, ' ') + valor + kFim);
  else if (DescontoAcrescimo < 0)
    EnviaComando("100" + std::string(10, ' ') + valor + kFim);
  fTotalPago = 0;
}

void TVozuECFUrano::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                    bool ImprimeVinculado, int32_t) {
  EnviaComando("04" + CodFormaPagto + PadRight(Observacao, 17) + Digitos(Arred(Valor * 100), 11) +
               (ImprimeVinculado ? "1" : "0") + kFim);
  fTotalPago += static_cast<double>(Arred(Valor * 100)) / 100;
}

void TVozuECFUrano::FechaCupom(const std::string& Observacao, int32_t) {
  const std::string doc = Trim(Consumidor().Documento);
  if (!doc.empty()) {
    const std::string d = PadRight(Consumidor().Documento, 18);
    const std::string tipo = Trim(d).size() == 11 ? "0" : "1";
    EnviaComando("34" + PadRight("IDENTIFICACAO DO CONSUMIDOR", 42) + tipo + d + std::string(42, ' ') +
                 std::string(42, ' ') + kFim);
  }
  if (!Trim(Observacao).empty()) EnviaComando("170" + PadRight(Observacao, 192) + kFim, 10);
  EnviaComando("050" + PadRight(Operador, 8) + kFim, 10);
  fTotalPago = 0;
}

void TVozuECFUrano::CancelaCupom(int32_t) {
  switch (GetEstado()) {
    case TVozuECFEstado::estLivre: EnviaComando("081" + PadRight(Operador, 8) + kFim, 20); break;
    case TVozuECFEstado::estVenda:
    case TVozuECFEstado::estPagamento: EnviaComando("07" + PadRight(Operador, 8) + kFim, 20); break;
    default: break;
  }
  FechaRelatorio();
  fTotalPago = 0;
}

void TVozuECFUrano::CancelaItemVendido(int32_t NumItem) {
  EnviaComando("02" + PadRight("Item Cancelado", 22) + Digitos(NumItem, 3) + kFim);
}

void TVozuECFUrano::AbreNaoFiscal(const std::string&, const std::string&, const std::string&) {}

void TVozuECFUrano::RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string&) {
  EnviaComando("41" + CodCNF + std::string(20, ' ') + Digitos(Arred(Valor * 100), 9) + kFim);
}

void TVozuECFUrano::NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                                      const std::string& Obs, int32_t) {
  EcfOwner* dono = Dono();
  if (!dono) {
    RegistraItemNaoFiscal(CodCNF, Valor, "");
    EfetuaPagamento(CodFormaPagto, Valor, "", false, 0);
    FechaCupom(Obs, 0);
    return;
  }
  dono->RegistraItemNaoFiscal(CodCNF, Valor, "");
  try {
    dono->EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
    dono->FechaNaoFiscal(Obs, 0);
  } catch (...) {
    try {
      dono->CancelaNaoFiscal();
    } catch (...) {
    }
    throw;
  }
}

// ---------------------------------------------------------------- reports

void TVozuECFUrano::AbreGaveta() { EnviaComando("19" + kFim, 5); }
void TVozuECFUrano::LeituraX() { EnviaComando("110" + kFim, 35); }
void TVozuECFUrano::ReducaoZ(TDateTime) { EnviaComando("111" + kFim, 35); }
void TVozuECFUrano::AbreRelatorioGerencial(int32_t) {}

void TVozuECFUrano::LinhaRelatorioGerencial(const std::string& Linha, int32_t) {
  TStringList linhas;
  linhas.SetText(vero::foundation::AjustaLinhas(Linha, Colunas));
  int i = 0;
  while (i < linhas.Count()) {
    std::string bloco;
    for (int n = 0; n < 10 && i < linhas.Count(); ++n, ++i) bloco += PadRight(linhas[i], Colunas);
    bloco.resize(480, '\0');
    EnviaComando("06" + bloco + kFim, 35);
  }
}

void TVozuECFUrano::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void TVozuECFUrano::AbreCupomVinculado(const std::string&, const std::string& CodFormaPagto, const std::string&,
                                       double) {
  if (!AchaFPGIndice(CodFormaPagto))
    throw EVozuECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
  EnviaComando("4400000001" + kFim);
}

void TVozuECFUrano::FechaRelatorio() {
  if (GetEstado() == TVozuECFEstado::estRelatorio) EnviaComando("12" + PadRight(Operador, 8) + kFim, 5);
}

void TVozuECFUrano::PulaLinhas(int32_t NumLinhas) {
  EnviaComando("200" + Digitos(NumLinhas == 0 ? LinhasEntreCupons : NumLinhas, 2) + kFim);
}

void TVozuECFUrano::MudaHorarioVerao() {}
void TVozuECFUrano::MudaHorarioVerao(bool EHorarioVerao) {
  if (GetHorarioVerao() != EHorarioVerao) MudaHorarioVerao();
}
void TVozuECFUrano::MudaArredondamento(bool) {}

void TVozuECFUrano::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool) {
  const int64_t dias = DaysBetween(DataFinal, DataInicial);
  EnviaComando("160" + FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal) +
                   std::string(8, ' ') + kFim,
               static_cast<int32_t>(30 * (dias + 1)));
}

void TVozuECFUrano::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool) {
  EnviaComando("161" + std::string(12, ' ') + Digitos(ReducaoInicial, 4) + Digitos(ReducaoFinal, 4) + kFim,
               30 * (ReducaoFinal - ReducaoInicial + 1));
}

void TVozuECFUrano::LeituraMemoriaFiscalSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                               bool) {
  const int32_t espera = static_cast<int32_t>(DaysBetween(DataFinal, DataInicial) / 5 + TimeOut());
  Linhas.Clear();
  TamanhoResposta = -1;
  Linhas.SetText(EnviaComando("16" + FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal) +
                                  "00000000" + kFim,
                              espera));
}

void TVozuECFUrano::LeituraMemoriaFiscalSerial(int32_t, int32_t, TStringList&, bool) {}

std::unique_ptr<TVozuECFClass> CriarECFUrano(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFUrano>(AOwner);
}

}  // namespace vero::fiscal_printer
