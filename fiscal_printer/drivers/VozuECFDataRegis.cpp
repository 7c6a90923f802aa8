// The DataRegis driver: construction, activation, the wire protocol, the
// registers and the tables.

#include "fiscal_printer/drivers/VozuECFDataRegis.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFCampos.h"
#include "fiscal_printer/drivers/VozuECFDataRegisInterno.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace dataregis;
using campos::Digitos;
using campos::NumeroDeDigitos;
using campos::NumeroDeDigitosEstrito;
using vero::foundation::IntToStrZero;
using vero::foundation::PadLeft;
using vero::foundation::PadRight;

namespace {

constexpr char EOT = 4, ACK = 6, BS = 8, CR = 13, SUB = 26;
constexpr unsigned char INICIO = 254;

struct TCodigoRetorno {
  char Codigo;
  const char* Texto;
};
// '1' and '2' stand for the driver's internal codes.
constexpr TCodigoRetorno kRetornos[] = {
    {'1', "Resposta do ECF inválida"},
    {'2', "Não foi possivel detectar o Erro"},
    {'A', "Memoria Fiscal Trocada"},
    {'B', "Buffer de impressão Cheia"},
    {'C', "Comando Não Executado"},
    {'D', "Desconto Acima do Permitido"},
    {'E', "EPROM Fiscal Desconectada"},
    {'F', "ERRO FISCAL"},
    {'G', "Sem CNPJ;IE/CCM"},
    {'H', "Quantidade ou´Número de Relatórios Gerenciais Inválido"},
    {'I', "COMANDO INVÁLIDO"},
    {'J', "Venda Sujeita ao ICMS sem Inscrição Estadual programada"},
    {'M', "Memória Fiscal sem Logotipo"},
    {'N', "ESTADO INVÁLIDO"},
    {'P', "FIM DE PAPEL"},
    {'R', "Redução Z Obrigatória"},
    {'S', "Venda Sujeita ao ISSQN sem Inscrição Municipal Programada"},
    {'T', "Indice do Tributo Inválido"},
    {'U', "Unidade de Medida Inválida"},
    {'V', "Valor Total do Item Acima do Permitido"},
    {'W', "Falta Senha para Permitir Gravação da Senha do Primeiro Usuário"},
    {'X', "Leitura X Obrigatória para abertura do Caixa"},
    {'Y', "Tentativa de Redução Z com Data/Hora anterior a última redução Gravada"},
    {'Z', "Redução Z Realizada"},
    {'a', "Sem Número de Fabricação"},
    {'b', "Item de Cancelamento não encontrado"},
    {'c', "Cancelamento Acima do Limite"},
    {'d', "Data Inválida"},
    {'e', "Versão Incorreta do Software Básico"},
    {'f', "Sem Cliche"},
    {'g', "Quantidade ou Número de Comprovante Inválido"},
    {'h', "Esgotado Número de Vias para o Vinculado"},
    {'i', "DADOS DO COMANDO INVÁLIDO"},
    {'n', "Número de Finalizadora Inválido"},
    {'p', "Falha na Impressora"},
    {'s', "Desconto em Subtotal com Venda Sujeita ao ICMS/ISSQN não Permitido"},
    {'t', "Palavra TOTAL e/ou suas variantes encontrada"},
    {'v', "Cancelamento do Cupom Totalizado em Zero"},
    {'y', "Tentativa de Ajusta Relógio com Data/Hora anterior a última redução Gravada"},
    {'z', "Esgotamento da Capacidade de Gravação de dados na MF"},
};

// Amounts in cents: blank reads 0, anything else not a number raises.
double Centavos(const std::string& ATexto) { return ArredPar(NumeroDeDigitos(ATexto) / 100.0, 2); }

template <class F>
auto SemReTentar(bool& AReTentar, F&& AFuncao) -> decltype(AFuncao()) {
  const bool antes = AReTentar;
  AReTentar = false;
  struct Restaura {
    bool& r;
    bool v;
    ~Restaura() { r = v; }
  } restaura{AReTentar, antes};
  return AFuncao();
}

}  // namespace

// ---------------------------------------------------------------- creation

TVozuECFDataRegis::TVozuECFDataRegis(TComponent* AOwner) : TVozuECFClass(AOwner) {
  if (Device()) Device()->SetHandShake(vero::devices::TVozuHandShake::hsDTR_DSR);
  Colunas = 40;
  ModeloStr = "DataRegis";
  RFDID = "DT";
}

TVozuECFDataRegis::~TVozuECFDataRegis() = default;

bool TVozuECFDataRegis::EhVersao03() const { return fNumVersao.size() >= 2 && fNumVersao.substr(fNumVersao.size() - 2) == "03"; }
bool TVozuECFDataRegis::EhVersao04() const { return fNumVersao.size() >= 2 && fNumVersao.substr(fNumVersao.size() - 2) == "04"; }
bool TVozuECFDataRegis::EhVersao05ou06() const {
  if (fNumVersao.size() < 2) return false;
  const std::string f = fNumVersao.substr(fNumVersao.size() - 2);
  return f == "05" || f == "06";
}

// ---------------------------------------------------------------- frame

std::string TVozuECFDataRegis::PreparaCmd(const std::string& cmd) {
  if (cmd.empty()) return "";
  if (++fSeq > 250) fSeq = 1;
  std::string r;
  r += static_cast<char>(INICIO);
  r += static_cast<char>(fSeq);
  r += cmd[0];
  r += static_cast<char>((cmd.size() - 1) % 256);
  r += cmd.substr(1);
  unsigned soma = 0;
  for (size_t i = 2; i < r.size(); ++i) soma += static_cast<unsigned char>(r[i]);
  r += static_cast<char>(soma % 256);
  return r;
}

std::string TVozuECFDataRegis::ExtraiRetorno(const std::string& Retorno) {
  std::string resultado;
  std::string resto = Retorno;
  while (!resto.empty()) {
    const size_t ini = resto.find(static_cast<char>(INICIO));
    if (ini == std::string::npos) break;
    if (resto.size() < ini + 4) throw EVozuECFSemResposta("Resposta inválida");
    const std::string cab = resto.substr(ini + 1, 3);
    resto.erase(0, ini + 4);
    // The third header byte gives the data length; taken when the frame
    // ends where it says, since a check byte may itself be CR.
    const size_t n = static_cast<unsigned char>(cab[2]);
    size_t cr = std::string::npos;
    if (resto.size() > n + 1 && resto[n + 1] == CR)
      cr = n + 1;
    else if (resto.size() > n + 2 && resto[n + 1] == SUB && resto[n + 2] == CR)
      cr = n + 2;
    else
      cr = resto.find(CR);
    if (cr == std::string::npos) cr = resto.empty() ? 0 : resto.size() - 1;
    const bool ultimo = cr >= 1 && resto[cr - 1] == SUB;
    const size_t fim = ultimo ? cr - 1 : cr;  // the check byte sits just before
    if (fim < 1) throw EVozuECFSemResposta("Resposta inválida");
    const std::string dados = resto.substr(0, fim - 1);
    // The check byte sums the letter, length and data bytes, as in a command.
    unsigned soma = static_cast<unsigned char>(cab[1]) + static_cast<unsigned char>(cab[2]);
    for (unsigned char c : dados) soma += c;
    if (static_cast<unsigned char>(resto[fim - 1]) != soma % 256)
      throw EVozuECFSemResposta("Resposta inválida (soma de verificação)");
    resultado += dados;
    resto.erase(0, cr + 1);
  }
  return resultado;
}

std::string TVozuECFDataRegis::MensagemRetorno(char ACodigo) {
  if (ACodigo == 'K') return "";
  for (const auto& r : kRetornos)
    if (r.Codigo == ACodigo) return r.Texto;
  return std::string("Erro Código (") + ACodigo + ")";
}

// ---------------------------------------------------------------- one command

std::string TVozuECFDataRegis::EnviaComando_ECF(const std::string& cmd) {
  ComandoEnviado.clear();
  RespostaComando.clear();
  const bool antes = ReTentar;
  struct Restaura {
    bool& r;
    bool v;
    ~Restaura() { r = v; }
  } restaura{ReTentar, antes};
  if (cmd == "R") ReTentar = false;

  const std::string pacote = PreparaCmd(cmd);
  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().DeadlockTimeout = 2000;
  dev.Limpar();
  TransmiteComando(pacote);
  ComandoEnviado = pacote;
  try {
    if (!dev.Serial().CTS()) dev.Serial().SetRTS(false);
  } catch (const std::exception&) {
    // a port without modem lines
  }
  LeResposta();

  std::string resultado;
  char codigo = 'K';
  const std::string& r = RespostaComando;
  if (r.size() > 1) {
    switch (r[0]) {
      case EOT: break;
      case ACK:
        resultado = ExtraiRetorno(r);
        codigo = resultado.size() < 6 ? '2' : resultado[5];
        break;
      case BS:
        resultado = ExtraiRetorno(r);
        if (r.size() < 5 || r[4] != pacote[2]) codigo = '1';
        break;
      default:
        break;  // nothing to take, and no error
    }
  }

  const std::string texto = MensagemRetorno(codigo);
  if (!texto.empty()) {
    const std::string erro = "Erro retornado pela Impressora: " + ModeloStr + "\n\n" + texto;
    if (codigo == 'P') {
      DoOnErrorSemPapel();
      return resultado;
    }
    throw EVozuECFSemResposta(erro);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(std::max(IntervaloAposComando, EhVersao03() ? 300 : 100)));
  return resultado;
}

bool TVozuECFDataRegis::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point&) {
  if (Retorno.size() < 2 || Retorno.back() != CR) return false;
  if (Retorno.size() == 2) {
    switch (Retorno[0]) {
      case EOT: return true;
      case ACK: {
        if (++fSeq > 250) fSeq = 1;  // the printer expects this number skipped
        const std::string r = PreparaCmd("R");
        Device()->Limpar();
        Device()->EnviaString(r);
        return false;
      }
      case BS: return false;
      default: return true;
    }
  }
  Device()->EnviaString(std::string(1, EOT));
  if (Retorno[Retorno.size() - 2] != SUB) return false;
  // A check byte of 26 just before a CR is no last frame: walk the frames by
  // their lengths, and fall back on the ending when they do not parse.
  size_t i = Retorno.find(static_cast<char>(INICIO));
  while (i != std::string::npos && i + 4 <= Retorno.size()) {
    const size_t n = static_cast<unsigned char>(Retorno[i + 3]);
    const size_t fim = i + 4 + n + 1;  // just past the check byte
    if (fim < Retorno.size() && Retorno[fim] == CR) {
      i = Retorno.find(static_cast<char>(INICIO), fim + 1);
      continue;
    }
    if (fim + 1 < Retorno.size() && Retorno[fim] == SUB && Retorno[fim + 1] == CR) return fim + 2 == Retorno.size();
    return true;
  }
  return false;
}

bool TVozuECFDataRegis::VerificaFimImpressao(TVozuECFRelogio::time_point&) {
  if (!EmLinha(1)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return false;
  }
  try {
    const std::string r = PreparaCmd("R");
    Device()->Limpar();
    Device()->EnviaString(r);
  } catch (const std::exception&) {
  }
  std::string resp;
  TVozuECFRelogio::time_point limite{};
  for (int i = 0; i < 10 && !VerificaFimLeitura(resp, limite); ++i) {
    try {
      resp += Device()->LeString(100);
    } catch (const std::exception&) {
    }
  }
  if (!VerificaFimLeitura(resp, limite)) return false;
  char c = 'X';
  try {
    const std::string d = ExtraiRetorno(resp);
    if (!d.empty()) c = d[0];
  } catch (const std::exception&) {
    c = 'X';
  }
  return c != 'X';
}

// ---------------------------------------------------------------- activation

std::string TVozuECFDataRegis::GetNumVersao() {
  if (!fNumVersao.empty()) return fNumVersao;
  SemReTentar(ReTentar, [&] {
    try {
      fNumVersao = Campo(EnviaComando("PS"), 1, 5);
      if (fNumVersao.empty()) throw EVozuECFErro("sem versão");
    } catch (const std::exception&) {
      try {
        fNumVersao = Campo(EnviaComando("l"), 39, 5);
        if (fNumVersao.empty()) throw EVozuECFErro("sem versão");
      } catch (const std::exception&) {
        try {
          fNumVersao = Campo(EnviaComando("PA"), 1, 5);
        } catch (const std::exception&) {
          fNumVersao.clear();
        }
      }
    }
    return 0;
  });
  return fNumVersao;
}

void TVozuECFDataRegis::Ativar() {
  if (Ativo()) return;
  if (Device() && !Device()->EhPortaSerial())
    throw EVozuECFErro("Esse modelo de impressora requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  Device()->SetHandShake(vero::devices::TVozuHandShake::hsDTR_DSR);
  TVozuECFClass::Ativar();
  try {
    fNumVersao.clear();
    fNumSerie.clear();
    fNumECF.clear();
    if (GetNumVersao().empty()) throw EVozuECFNaoInicializado("Erro inicializando a impressora " + ModeloStr);
    fArqINI = vero::foundation::ApplicationPath() + "VozuECFDataRegis" +
              vero::foundation::Poem_Zeros(GetNumECF(), 3) + ".ini";
    LeArqINI();
  } catch (...) {
    Desativar();
    throw;
  }
}

// ---------------------------------------------------------------- registers

TDateTime TVozuECFDataRegis::GetDataHora() {
  const std::string r = EnviaComando("d");
  const std::string d = CampoObrigatorio(r, 1, 8);
  const int dia = static_cast<int>(NumeroDeDigitosEstrito(d.substr(0, 2)));
  const int mes = static_cast<int>(NumeroDeDigitosEstrito(d.substr(3, 2)));
  int ano = static_cast<int>(NumeroDeDigitosEstrito(d.substr(6, 2)));
  ano += ano < 70 ? 2000 : 1900;
  const int hh = static_cast<int>(NumeroDeDigitosEstrito(CampoObrigatorio(r, 10, 2)));
  const int nn = static_cast<int>(NumeroDeDigitosEstrito(CampoObrigatorio(r, 13, 2)));
  TDateTime v = 0;
  if (!TryEncodeDateTime(ano, mes, dia, hh, nn, 0, 0, v)) throw EVozuECFSemResposta("Resposta inválida");
  return v;
}

TDateTime TVozuECFDataRegis::GetDataMovimento() { return GetDataHora(); }

std::string TVozuECFDataRegis::GetNumCupom() {
  const bool v34 = EhVersao03() || EhVersao04();
  return CampoObrigatorio(EnviaComando("d"), v34 ? 16 : 15, 6);
}

bool TVozuECFDataRegis::GetHorarioVerao() {
  const bool v34 = EhVersao03() || EhVersao04();
  return CampoObrigatorio(EnviaComando("d"), v34 ? 15 : 9, 1) == "V";
}

std::string TVozuECFDataRegis::GetNumECF() {
  if (fNumECF.empty()) {
    if (EhVersao03())
      fNumECF = CampoObrigatorio(EnviaComando("PS"), 7, 3);
    else if (EhVersao04())
      fNumECF = CampoObrigatorio(EnviaComando("PA"), 7, 3);
    else
      fNumECF = CampoObrigatorio(EnviaComando("l"), 15, 3);
  }
  return fNumECF;
}

std::string TVozuECFDataRegis::GetNumSerie() {
  if (EhVersao03())
    fNumSerie = Trim(CampoObrigatorio(EnviaComando("PS"), 14, 6));
  else if (EhVersao04())
    fNumSerie = Trim(CampoObrigatorio(EnviaComando("PA"), 14, 6));
  else
    fNumSerie = Trim(CampoObrigatorio(EnviaComando("l"), 32, 7));
  return fNumSerie;
}

std::string TVozuECFDataRegis::GetCNPJ() {
  if (EhVersao03()) return Campo(EnviaComando("PS"), 141, 20);
  if (EhVersao04()) return Campo(EnviaComando("PA"), 141, 20);
  return Campo(EnviaComando("l"), 195, 20);
}

std::string TVozuECFDataRegis::GetIE() {
  if (EhVersao03()) return Campo(EnviaComando("PS"), 161, 20);
  if (EhVersao04()) return Campo(EnviaComando("PA"), 161, 20);
  return Campo(EnviaComando("l"), 214, 20);
}

std::string TVozuECFDataRegis::GetNumCRO() {
  if (!EhVersao05ou06() && !EhVersao04()) return "";
  return CampoObrigatorio(EnviaComando("o"), 1, 3);
}

std::string TVozuECFDataRegis::GetNumCCF() {
  if (!EhVersao05ou06() && !EhVersao04()) return "";
  return CampoObrigatorio(EnviaComando("o"), 8, 6);
}

std::string TVozuECFDataRegis::GetNumCRZ() {
  if (EhVersao03() || EhVersao04()) return CampoObrigatorio(EnviaComando("gSN"), 88, 6);
  return CampoObrigatorio(EnviaComando("o"), 4, 4);
}

std::string TVozuECFDataRegis::GetNumCOOInicial() {
  if (EhVersao03() || EhVersao04()) return CampoObrigatorio(EnviaComando("gSN"), 94, 6);
  return CampoObrigatorio(EnviaComando("o"), 38, 6);
}

double TVozuECFDataRegis::GetGrandeTotal() {
  if (EhVersao03() || EhVersao04()) return Centavos(CampoObrigatorio(EnviaComando("gSN"), 118, 16));
  return Centavos(CampoObrigatorio(EnviaComando("d"), 21, 16));
}

double TVozuECFDataRegis::GetVendaBruta() {
  if (EhVersao03() || EhVersao04()) return Centavos(CampoObrigatorio(EnviaComando("gSN"), 150, 14));
  return Centavos(CampoObrigatorio(EnviaComando("V"), 33, 16));
}

namespace {
double Par(const std::string& r, size_t a, size_t b) {
  return ArredPar(Centavos(CampoObrigatorio(r, a, 14)) + Centavos(CampoObrigatorio(r, b, 14)), 2);
}
}  // namespace

double TVozuECFDataRegis::GetTotalCancelamentos() {
  if (EhVersao03() || EhVersao04()) return Centavos(CampoObrigatorio(EnviaComando("gSN"), 164, 14));
  return Par(EnviaComando("V"), 49, 91);
}

double TVozuECFDataRegis::GetTotalAcrescimos() {
  if (EhVersao03() || EhVersao04()) return Centavos(CampoObrigatorio(EnviaComando("gSN"), 178, 14));
  return Par(EnviaComando("V"), 63, 105);
}

double TVozuECFDataRegis::GetTotalDescontos() {
  if (EhVersao03() || EhVersao04()) return Centavos(CampoObrigatorio(EnviaComando("gSN"), 192, 14));
  return Par(EnviaComando("V"), 77, 119);
}

double TVozuECFDataRegis::GetSubTotal() {
  const std::string r = EnviaComando("C");
  if (r.empty()) return 0;
  const double v = NumeroDeDigitos(CampoObrigatorio(r, 2, 14)) / 100.0 + fDescontoAcrescimo;
  double s = 0;
  if (r[0] == 'S')
    s = GetTotalPago() + v;
  else if (r[0] == 'T')
    s = GetTotalPago() - v;
  return ArredPar(s, 2);
}

double TVozuECFDataRegis::GetTotalPago() { return fTotalPago; }
int32_t TVozuECFDataRegis::GetNumUltimoItem() { return fItens.Count(); }
bool TVozuECFDataRegis::GetArredonda() { return true; }
bool TVozuECFDataRegis::GetChequePronto() { return true; }

std::string TVozuECFDataRegis::Status() { return EnviaComando("R"); }

TVozuECFEstado TVozuECFDataRegis::GetEstado() {
  if (!Ativo()) {
    SetEstado(TVozuECFEstado::estNaoInicializada);
    return Estado();
  }
  const std::string r = Status();
  if (!r.empty()) {
    TVozuECFEstado e = TVozuECFEstado::estDesconhecido;
    switch (r[0]) {
      case 'X': e = TVozuECFEstado::estBloqueada; break;
      case 'O': e = TVozuECFEstado::estRequerZ; break;
      case 'A': e = TVozuECFEstado::estRequerX; break;
      case 'F': e = TVozuECFEstado::estPagamento; break;
      case 'V': e = TVozuECFEstado::estVenda; break;
      case 'R': e = TVozuECFEstado::estRelatorio; break;
      case 'L': e = TVozuECFEstado::estLivre; break;
      case 'I': e = TVozuECFEstado::estNaoFiscal; break;
      default: break;
    }
    SetEstado(e);
  }
  return Estado();
}

bool TVozuECFDataRegis::GetGavetaAberta() { return CampoObrigatorio(Status(), 4, 1) != "N"; }
bool TVozuECFDataRegis::GetPoucoPapel() { return CampoObrigatorio(Status(), 2, 1) == "N"; }

double TVozuECFDataRegis::GetTotalSubstituicaoTributaria() {
  LerTotaisAliquota();
  auto* a = fIndiceF.empty() ? nullptr : AchaICMSIndice(fIndiceF);
  return a ? a->Total : 0;
}
double TVozuECFDataRegis::GetTotalNaoTributado() {
  LerTotaisAliquota();
  auto* a = fIndiceN.empty() ? nullptr : AchaICMSIndice(fIndiceN);
  return a ? a->Total : 0;
}
double TVozuECFDataRegis::GetTotalIsencao() {
  LerTotaisAliquota();
  auto* a = fIndiceI.empty() ? nullptr : AchaICMSIndice(fIndiceI);
  return a ? a->Total : 0;
}

// ---------------------------------------------------------------- tables

void TVozuECFDataRegis::CarregaAliquotas() {
  TVozuECFClass::CarregaAliquotas();
  fIndiceF.clear();
  fIndiceN.clear();
  fIndiceI.clear();
  auto adiciona = [&](char tipo, TVozuECFAliquota* a) {
    tipo = static_cast<char>(std::toupper(static_cast<unsigned char>(tipo)));
    if (tipo == 'F') fIndiceF = a->Indice;
    if (tipo == 'N') fIndiceN = a->Indice;
    if (tipo == 'I') fIndiceI = a->Indice;
    if (tipo == 'F' || tipo == 'N' || tipo == 'I') tipo = 'T';
    a->SetTipo(tipo);
  };
  try {
    if (EhVersao03() || EhVersao04()) {
      const std::string r = EnviaComando("Q");
      const int n = StrToIntDef(Campo(r, 1, 2), 0);
      for (int i = 1; i <= n; ++i) {
        const std::string reg = CampoObrigatorio(r, static_cast<size_t>((i - 1) * 5 + 3), 5);
        auto* a = Aliquotas().New();
        a->Indice = IntToStrZero(i - 1, 2);
        a->Aliquota = StrToInt(reg.substr(1, 4)) / 100.0;
        adiciona(reg[0], a);
      }
    } else {
      std::string r = EnviaComando("p");
      r = r.size() > 14 ? r.substr(0, r.size() - 14) : "";
      int i = 0;
      while (!r.empty()) {
        size_t fim = 1;
        while (fim < r.size() && !std::isalpha(static_cast<unsigned char>(r[fim]))) ++fim;
        std::string reg = PadRight(r.substr(0, fim), 33, '0');
        r.erase(0, fim);
        auto* a = Aliquotas().New();
        a->Indice = IntToStrZero(i++, 2);
        a->Aliquota = ArredPar(StrToInt(reg.substr(1, 4)) / 100.0, 2);
        a->Total = Centavos(reg.substr(5, 14));
        adiciona(reg[0], a);
      }
    }
  } catch (...) {
    DescartaAliquotas();
    throw;
  }
}

void TVozuECFDataRegis::LerTotaisAliquota() {
  CarregaAliquotas();
  if (!(EhVersao03() || EhVersao04())) return;
  std::string r = EnviaComando("GSN");
  r = r.size() > 229 ? r.substr(229) : "";
  for (int i = 0; i < Aliquotas().Count(); ++i) {
    Aliquotas()[i]->Total = Centavos(CampoObrigatorio(r, 6, 14));
    r.erase(0, std::min<size_t>(33, r.size()));
  }
}

TVozuECFAliquota* TVozuECFDataRegis::AchaICMSAliquota(std::string& AAliquota) {
  TVozuECFAliquota* achada = nullptr;
  const char c = AAliquota.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(AAliquota[0])));
  if (c == 'F' && !fIndiceF.empty()) achada = AchaICMSIndice(fIndiceF);
  if (c == 'N' && !fIndiceN.empty()) achada = AchaICMSIndice(fIndiceN);
  if (c == 'I' && !fIndiceI.empty()) achada = AchaICMSIndice(fIndiceI);
  if (c == 'S' || c == 'T') AAliquota = "T" + PadLeft(AAliquota.substr(1, 2), 2, '0');
  if (!achada) return TVozuECFClass::AchaICMSAliquota(AAliquota);
  AAliquota = achada->Indice;
  return achada;
}

void TVozuECFDataRegis::ProgramaAliquota(double AAliquota, char Tipo, const std::string&) {
  EnviaComando(std::string("Z01") + static_cast<char>(std::toupper(static_cast<unsigned char>(Tipo))) +
                   Digitos(AAliquota, 4, 100),
               20);
  CarregaAliquotas();
}

void TVozuECFDataRegis::CarregaFormasPagamento() {
  TVozuECFClass::CarregaFormasPagamento();
  try {
    std::string r;
    if (EhVersao03() || EhVersao04()) {
      r = EnviaComando("f");
      r.erase(std::remove(r.begin(), r.end(), '\n'), r.end());
      for (int i = 1; i <= 32; ++i) {
        const std::string s = Trim(Campo(r, static_cast<size_t>(i * 30 - 29), 30));
        if (s.empty()) continue;
        auto* f = FormasPagamento().New();
        f->Indice = IntToStrZero(i - 1, 2);
        f->Descricao = Campo(s, 3, 14);
        f->Total = Centavos(Campo(s, 18, 14));
        f->PermiteVinculado = true;
      }
    } else {
      r = EnviaComando("L");
      r.erase(std::remove(r.begin(), r.end(), '\n'), r.end());
      for (size_t i = 0; (i + 1) * 29 <= r.size(); ++i) {
        const std::string reg = r.substr(i * 29, 29);
        auto* f = FormasPagamento().New();
        f->Indice = IntToStrZero(static_cast<int64_t>(i), 2);
        f->Descricao = Trim(reg.substr(0, 14));
        f->PermiteVinculado = reg[14] == 'T';
        f->Total = Centavos(reg.substr(15, 14));
      }
    }
  } catch (...) {
    DescartaFormasPagamento();
    throw;
  }
}

void TVozuECFDataRegis::LerTotaisFormaPagamento() { CarregaFormasPagamento(); }

void TVozuECFDataRegis::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string&) {
  if (AchaFPGDescricao(Descricao, true, true)) throw EVozuECFErro("Forma de Pagamento já cadastrada");
  Descricao = PadRight(Trim(Descricao), 14);
  if (EhVersao03() || EhVersao04())
    EnviaComando("t01" + Descricao + "/");
  else
    EnviaComando(std::string("t01") + (PermiteVinculado ? "T" : "N") + Descricao + "01");
  // Read back, so the new entry carries the printer's own index.
  CarregaFormasPagamento();
}

void TVozuECFDataRegis::CarregaComprovantesNaoFiscais() {
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  if (EhVersao03() || EhVersao04()) return;
  try {
    const std::string q = EnviaComando("q", 5);
    for (size_t i = 0; (i + 1) * 24 <= q.size(); ++i) {
      auto* c = ComprovantesNaoFiscais().New();
      c->Indice = IntToStrZero(static_cast<int64_t>(i + 1), 2);
      c->Descricao = Trim(q.substr(i * 24, 20));
    }
    const std::string w = EnviaComando("W", 5);
    for (size_t i = 0; (i + 1) * 30 <= w.size(); ++i) {
      auto* c = ComprovantesNaoFiscais().New();
      c->Indice = std::to_string(90 + i);
      c->Descricao = Trim(w.substr(i * 30, 12));
      c->Total = Centavos(w.substr(i * 30 + 12, 14));
    }
  } catch (...) {
    DescartaComprovantesNaoFiscais();
    throw;
  }
}

void TVozuECFDataRegis::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

void TVozuECFDataRegis::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string&, const std::string&) {
  Descricao = PadRight(Descricao, 20);
  EnviaComando("e01" + Descricao + "01");
  CarregaComprovantesNaoFiscais();
}

void TVozuECFDataRegis::CarregaUnidadesMedida() {
  TVozuECFClass::CarregaUnidadesMedida();
  if (!EhVersao05ou06()) return;
  try {
    const std::string r = EnviaComando("m", 5);
    for (size_t i = 0; (i + 1) * 4 <= r.size(); ++i) {
      auto* u = UnidadesMedida().New();
      u->Indice = IntToStrZero(StrToInt(r.substr(i * 4, 2)), 2);
      u->Descricao = Trim(r.substr(i * 4 + 2, 2));
    }
  } catch (...) {
    DescartaUnidadesMedida();
    throw;
  }
}

void TVozuECFDataRegis::ProgramaUnidadeMedida(std::string& Um) {
  if (!EhVersao05ou06()) return;
  Um = PadRight(Um, 2);
  if (!AchaUMDescricao(Um)) {
    EnviaComando("s01" + Um);
    CarregaUnidadesMedida();
  }
}

void TVozuECFDataRegis::IdentificaOperador(const std::string& Nome) {
  const std::string d = vero::foundation::OnlyNumber(Nome);
  if (d.empty()) return;
  if (d.size() > 18) throw EVozuECFErro("Valor Inválido para o Operador");
  ProgramaOperador(std::stoll(d));
}

void TVozuECFDataRegis::ProgramaOperador(int64_t AOperador) {
  if (EhVersao03() || EhVersao04()) {
    if (AOperador < 0 || AOperador > 999999) throw EVozuECFErro("Valor Inválido para o Operador");
    EnviaComando("O" + IntToStrZero(AOperador, 6));
  } else {
    // ten digits are all the field holds
    if (AOperador < 0 || AOperador > 9999999999LL) throw EVozuECFErro("Valor Inválido para o Operador");
    EnviaComando("O" + IntToStrZero(AOperador, 10));
  }
}

std::unique_ptr<TVozuECFClass> CriarECFDataRegis(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFDataRegis>(AOwner);
}

}  // namespace vero::fiscal_printer
