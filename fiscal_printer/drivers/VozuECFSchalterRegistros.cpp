// The Schalter driver's read side: status, counters, totals and the
// programmable tables.

#include <cctype>
#include <cmath>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFSchalter.h"
#include "fiscal_printer/drivers/VozuECFSchalterInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace schalter;
using vero::foundation::PadRight;

namespace {

// "dd?mm?yy" at APos, whatever the separator.
TDateTime DataDDMMAA(const std::string& r, int32_t APos, const std::string& AModelo) {
  const std::string d = Campo(r, APos, 8, AModelo);
  const int dia = StrToIntDef(d.substr(0, 2), -1), mes = StrToIntDef(d.substr(3, 2), -1),
            ano = StrToIntDef(d.substr(6, 2), -1);
  TDateTime v = 0;
  if (dia < 0 || mes < 0 || ano < 0 || !TryEncodeDate(2000 + ano, mes, dia, v))
    throw EConvertError("Data inválida: " + d);
  return v;
}

// The item number: blank is 0, anything else must be digits.
int64_t Numero(const std::string& ACampo, const std::string& AModelo) {
  const std::string s = Trim(ACampo);
  if (s.empty()) return 0;
  int64_t v = 0;
  if (!TryStrToInt64(s, v) || v < 0)
    throw EVozuECFSemResposta("Valor inválido na resposta da Impressora: " + AModelo + " (" + ACampo + ")");
  return v;
}

// A counter field as decimal digits; false when it is none (short, blank or
// garbled).
bool LeContador(const std::string& AResposta, int32_t APos, int32_t ATam, int64_t& AValor) {
  if (APos < 1 || static_cast<size_t>(APos) > AResposta.size()) return false;
  const std::string s = Trim(AResposta.substr(static_cast<size_t>(APos - 1), static_cast<size_t>(ATam)));
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
  return TryStrToInt64(s, AValor);
}

// Decimal digits only (the conversion routines would take "x1" as hex).
bool Decimal(const std::string& s, int& v) {
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
  return TryStrToInt(s, v);
}

}  // namespace

std::string TVozuECFSchalter::Status() { return Comando(std::string("\xDF  "), 8); }
std::string TVozuECFSchalter::DadosE0() { return Comando(std::string("\xE0  "), 73); }

// ---------------------------------------------------------------- raw answers

std::string TVozuECFSchalter::GetDadosUsuario() {
  if (fDadosUsuarioCache.empty()) {
    const int usuario = static_cast<uint8_t>(Campo(Status(), 4, 1, ModeloStr)[0]);
    fDadosUsuarioCache = Comando("\xE5" + Digitos(usuario, 2), 268, 60);
  }
  return fDadosUsuarioCache;
}

std::string TVozuECFSchalter::GetDadosLeituraX() {
  if (fDadosLeituraXCache.empty()) fDadosLeituraXCache = Comando("\x12 ", 748, 5);
  return fDadosLeituraXCache;
}

// ---------------------------------------------------------------- getters

TDateTime TVozuECFSchalter::GetDataHora() {
  const std::string r = DadosE0();
  const TDateTime d = DataDDMMAA(r, 23, ModeloStr);
  const std::string h = Campo(r, 17, 6, ModeloStr);
  TDateTime t = 0;
  if (!TryEncodeTime(StrToIntDef(h.substr(0, 2), -1), StrToIntDef(h.substr(2, 2), -1),
                     StrToIntDef(h.substr(4, 2), -1), 0, t))
    throw EConvertError("Hora inválida: " + h);
  return d + t;
}

std::string TVozuECFSchalter::GetNumCupom() {
  std::string r;
  for (int i = 0; i < 3 && r.empty(); ++i) {
    try {
      r = DadosE0();
    } catch (const std::exception&) {
      r.clear();
    }
  }
  int64_t coo = StrToInt64(Trim(Campo(r, 9, 6, ModeloStr)));
  if (Campo(r, 8, 1, ModeloStr) == "2" && GetEstado() != TVozuECFEstado::estVenda) --coo;
  return Digitos(coo < 0 ? 0 : coo, 6);
}

std::string TVozuECFSchalter::GetNumECF() {
  if (Trim(fNumECFCache).empty()) fNumECFCache = Campo(DadosE0(), 4, 4, ModeloStr);
  return fNumECFCache;
}

double TVozuECFSchalter::GetSubTotal() { return Valor(Campo(DadosE0(), 31, 21, ModeloStr)); }
double TVozuECFSchalter::GetGrandeTotal() { return Valor(Campo(DadosE0(), 55, 18, ModeloStr)); }
double TVozuECFSchalter::GetTotalPago() { return fTotalPago; }

TVozuECFEstado TVozuECFSchalter::GetEstado() {
  TVozuECFEstado e;
  if (!Ativo()) {
    e = TVozuECFEstado::estNaoInicializada;
  } else if (fEmPagamento) {
    e = TVozuECFEstado::estPagamento;
  } else {
    switch (Campo(Status(), 6, 1, ModeloStr)[0]) {
      case 'A': case 'Z': e = TVozuECFEstado::estVenda; break;
      case 'c': e = TVozuECFEstado::estDesconhecido; break;
      case 'q': e = TVozuECFEstado::estRequerZ; break;
      case 's': e = TVozuECFEstado::estBloqueada; break;
      case 'z': e = TVozuECFEstado::estRelatorio; break;
      case '{': case '|': e = TVozuECFEstado::estPagamento; break;
      default: e = TVozuECFEstado::estLivre; break;
    }
    if (e == TVozuECFEstado::estVenda && Campo(DadosE0(), 8, 1, ModeloStr) == "0") e = TVozuECFEstado::estNaoFiscal;
  }
  SetEstado(e);
  return e;
}

bool TVozuECFSchalter::GetGavetaAberta() { return (static_cast<uint8_t>(Campo(Status(), 7, 1, ModeloStr)[0]) & 8) != 0; }
bool TVozuECFSchalter::GetPoucoPapel() { return (static_cast<uint8_t>(Campo(Status(), 7, 1, ModeloStr)[0]) & 2) != 0; }
bool TVozuECFSchalter::GetArredonda() { return true; }
bool TVozuECFSchalter::GetHorarioVerao() { return false; }

int32_t TVozuECFSchalter::GetNumUltimoItem() {
  if (GetEstado() != TVozuECFEstado::estVenda) return 0;
  // The whole answer is waited for: ESC "f" E8, two fields, the number, a blank and the sum.
  const std::string r = Comando(std::string("\xE8  "), 10);
  return static_cast<int32_t>(Numero(Campo(r, 6, 3, ModeloStr), ModeloStr));
}

std::string TVozuECFSchalter::GetNumLoja() { return Campo(GetDadosUsuario(), 151, 4, ModeloStr); }
std::string TVozuECFSchalter::GetCNPJ() { return Campo(GetDadosUsuario(), 161, 18, ModeloStr); }
std::string TVozuECFSchalter::GetIE() { return Campo(GetDadosUsuario(), 180, 15, ModeloStr); }

std::string TVozuECFSchalter::GetNumCRO() { return Campo(GetDadosLeituraX(), 16, 4, ModeloStr); }

// The printer counts the reduction to come; whatever cannot be read is "0000".
std::string TVozuECFSchalter::GetNumCRZ() {
  int64_t n = 0;
  if (!LeContador(GetDadosLeituraX(), 4, 4, n) || n < 1) return "0000";
  return Digitos(n - 1, 4);
}

TDateTime TVozuECFSchalter::GetDataMovimento() {
  const std::string x = GetDadosLeituraX();
  try {
    return DataDDMMAA(x, 8, ModeloStr);
  } catch (const EConvertError&) {
    return std::floor(GetDataHora());
  }
}

std::string TVozuECFSchalter::GetNumCOOInicial() { return Campo(GetDadosLeituraX(), 20, 6, ModeloStr); }
double TVozuECFSchalter::GetTotalCancelamentos() { return Valor(Campo(GetDadosLeituraX(), 38, 21, ModeloStr)); }
double TVozuECFSchalter::GetTotalDescontos() { return Valor(Campo(GetDadosLeituraX(), 59, 21, ModeloStr)); }
double TVozuECFSchalter::GetTotalAcrescimos() { return Valor(Campo(GetDadosLeituraX(), 80, 21, ModeloStr)); }
double TVozuECFSchalter::GetVendaBruta() { return Valor(Campo(GetDadosLeituraX(), 101, 21, ModeloStr)); }
double TVozuECFSchalter::GetTotalSubstituicaoTributaria() {
  return Valor(Campo(GetDadosLeituraX(), 122, 18, ModeloStr));
}
double TVozuECFSchalter::GetTotalIsencao() { return Valor(Campo(GetDadosLeituraX(), 140, 18, ModeloStr)); }
double TVozuECFSchalter::GetTotalNaoTributado() { return Valor(Campo(GetDadosLeituraX(), 158, 18, ModeloStr)); }

// ---------------------------------------------------------------- tax rates

void TVozuECFSchalter::CarregaAliquotas() {
  TVozuECFClass::CarregaAliquotas();
  struct Descarta {
    TVozuECFSchalter& d;
    bool ok = false;
    ~Descarta() {
      if (!ok) d.DescartaAliquotas();
    }
  } descarta{*this};
  for (int i = 0; i < 16; ++i) {
    const std::string r = Comando("\xE1" + Digitos(i, 2), 42);
    const double aliq = vero::foundation::TextoParaFloatDef(Trim(Campo(r, 5, 5, ModeloStr)), 0);
    if (aliq <= 0) continue;
    auto* a = Aliquotas().New();
    a->Indice = Digitos(i, 2);
    a->Aliquota = aliq;
    a->Total = Valor(Campo(r, 11, 16, ModeloStr));
    if (Campo(r, 4, 1, ModeloStr) == "S") a->SetTipo('S');
  }
  descarta.ok = true;
}

void TVozuECFSchalter::LerTotaisAliquota() { CarregaAliquotas(); }

TVozuECFAliquota* TVozuECFSchalter::AchaICMSAliquota(std::string& AAliquota) {
  const char c = AAliquota.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(AAliquota[0])));
  const bool antigo = VersaoNumero() < 3.0 - 1e-9;
  switch (c) {
    case 'F': AAliquota = antigo ? "12" : "16"; return nullptr;
    case 'I': AAliquota = antigo ? "13" : "17"; return nullptr;
    case 'N': AAliquota = antigo ? "14" : "18"; return nullptr;
    case 'T': AAliquota = "T" + vero::foundation::PadLeft(AAliquota.substr(1, 2), 2, '0'); break;
    default: break;
  }
  return TVozuECFClass::AchaICMSAliquota(AAliquota);
}

namespace {
// The asked position, or else the first index without an entry.
template <typename L>
int Posicao(L& ALista, const std::string& APosicao, int AMax) {
  int p = StrToIntDef(Trim(APosicao), -1);
  if (p >= 0 && p < AMax) return p;
  for (p = 0; p < AMax; ++p) {
    bool usado = false;
    for (int i = 0; i < ALista.Count(); ++i)
      if (StrToIntDef(ALista[i]->Indice, -1) == p) usado = true;
    if (!usado) return p;
  }
  return AMax;
}
}  // namespace

void TVozuECFSchalter::ProgramaAliquota(double AAliquota, char Tipo, const std::string& APosicao) {
  const std::string valor = Digitos(Centavos(AAliquota), 4);
  const char tipo = std::toupper(static_cast<unsigned char>(Tipo)) == 'S' ? 'S' : 'T';
  CarregaAliquotas();
  const int p = Posicao(Aliquotas(), APosicao, 16);
  if (p > 15) throw EVozuECFErro("Não há espaço para programar novas Aliquotas");
  Comando("\"" + Digitos(p, 2) + tipo + valor, 1);
  auto* a = Aliquotas().New();
  a->Indice = Digitos(p, 2);
  a->Aliquota = AAliquota;
  a->SetTipo(tipo);
}

// ---------------------------------------------------------------- payment methods

void TVozuECFSchalter::CarregaFormasPagamento() {
  TVozuECFClass::CarregaFormasPagamento();
  if (!FirmwareNovo()) {
    auto* f = FormasPagamento().New();
    f->Indice = "00";
    f->Descricao = "Dinheiro";
    f->PermiteVinculado = false;
    return;
  }
  struct Descarta {
    TVozuECFSchalter& d;
    bool ok = false;
    ~Descarta() {
      if (!ok) d.DescartaFormasPagamento();
    }
  } descarta{*this};
  for (int i = 0; i < 20; ++i) {
    const std::string r = Comando("\xE2" + Digitos(i, 2), 48);
    const std::string desc = Trim(Campo(r, 6, 20, ModeloStr));
    if (Campo(r, 4, 1, ModeloStr) != "S" || desc.empty()) continue;
    auto* f = FormasPagamento().New();
    f->Indice = Digitos(i, 2);
    f->Descricao = desc;
    f->PermiteVinculado = Campo(r, 5, 1, ModeloStr) == "S";
    f->Total = Valor(Campo(r, 27, 20, ModeloStr));
  }
  descarta.ok = true;
}

void TVozuECFSchalter::LerTotaisFormaPagamento() { CarregaFormasPagamento(); }

void TVozuECFSchalter::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado,
                                              const std::string& APosicao) {
  Descricao = PadRight(Descricao, 20);
  CarregaFormasPagamento();
  const int p = Posicao(FormasPagamento(), APosicao, 20);
  if (p > 19) throw EVozuECFErro("Não há espaço para programar novas Formas de Pagamento");
  Comando("$" + Digitos(p, 2) + Descricao, 1);
  auto* f = FormasPagamento().New();
  f->Indice = Digitos(p, 2);
  f->Descricao = Descricao;
  f->PermiteVinculado = PermiteVinculado;
  if (PermiteVinculado) {
    std::string d = Descricao;
    ProgramaComprovanteNaoFiscal(d, "V" + Digitos(p, 2), "");
  }
}

// ---------------------------------------------------------------- non-fiscal receipt types

void TVozuECFSchalter::CarregaComprovantesNaoFiscais() {
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  struct Descarta {
    TVozuECFSchalter& d;
    bool ok = false;
    ~Descarta() {
      if (!ok) d.DescartaComprovantesNaoFiscais();
    }
  } descarta{*this};
  for (int i = 0; i < 20; ++i) {
    const std::string r = Comando("\xE3" + Digitos(i, 2), 124);
    const std::string desc = Trim(Campo(r, 5, 20, ModeloStr));
    if (Campo(r, 4, 1, ModeloStr) != "S" || desc.empty()) continue;
    auto* c = ComprovantesNaoFiscais().New();
    c->Indice = Digitos(i, 2);
    c->Descricao = desc;
    c->PermiteVinculado = Campo(r, 30, 1, ModeloStr) == "S";
    c->FormaPagamento = Campo(r, 31, 2, ModeloStr);
    int64_t contador = 0;
    c->Contador = LeContador(r, 34, 6, contador) ? static_cast<int32_t>(contador) : 0;
    c->Total = Valor(Campo(r, 48, 18, ModeloStr));
  }
  descarta.ok = true;
}

void TVozuECFSchalter::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

void TVozuECFSchalter::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& ATipo,
                                                    const std::string& APosicao) {
  std::string tipo = UpperCase(ATipo);
  Descricao = PadRight(Descricao, 20);
  int fpg = -1;
  std::string descFPG;
  if (tipo.empty()) {
    tipo = "DAC";
  } else {
    int n = 0;
    if (Decimal(Trim(tipo), n)) {
      fpg = n;
    } else if (const size_t v = tipo.find('V'); v != std::string::npos) {
      if (!Decimal(tipo.substr(v + 1, 2), n))
        throw EVozuECFErro("A impressora " + ModeloStr + " necessita como \r\n" +
                           "parâmetro o Indice de uma Forma de Pagamento para permitir \r\n" + "o Vinculado.\r\n\r\n" +
                           "Experimente passar para o parametro Tipo \r\n" +
                           "o valor \"V01\" onde 01 é o indice da Forma de Pagamento a \r\n" +
                           "ser usada para o Vinculo.");
      fpg = n;
    }
  }
  if (fpg >= 0) {
    tipo = "V";
    if (fpg != 99) {
      TVozuECFFormaPagamento* f = AchaFPGIndice(Digitos(fpg, 2));
      if (!f) throw EVozuECFErro("Forma de Pagamento: " + Digitos(fpg, 2) + " não encontrada.");
      descFPG = f->Descricao;
    }
  }
  std::string flags;
  for (char l : std::string("DACPV")) flags += tipo.find(l) != std::string::npos ? 'S' : 'N';

  CarregaComprovantesNaoFiscais();
  const int p = Posicao(ComprovantesNaoFiscais(), APosicao, 20);
  if (p > 19) throw EVozuECFErro("Não há espaço para programar novos Comprovantes não Fiscais");

  if (fpg > 0 && fpg != 99) {
    const std::string texto = "Atenção. Você irá criar um vinculo entre:\r\nForma de Pagamento: " + descFPG +
                              " e o \r\nComprovante não Fiscal: " + Descricao +
                              "\r\n\r\nDessa maneira, toda vez que a Forma de Pagamento for utilizada, será "
                              "OBRIGATÓRIA a emissao de um Comprovante Não Fiscal Vinculado. (Consulte o manual da " +
                              ModeloStr + ")\r\n\r\nContinua com a operação ?";
    const bool sim = UiHost().TemJanela() ? UiHost().Pergunta(texto) : ConfirmaVinculoSemJanela;
    if (!sim) throw EVozuECFErro("Programaçao de Comprovante não Fiscal cancelada");
  }
  const std::string indice = fpg < 0 ? "-1" : Digitos(fpg, 2);
  Comando("#" + Digitos(p, 2) + Descricao + std::string(20, ' ') + flags + indice, 1);
  auto* c = ComprovantesNaoFiscais().New();
  c->Indice = Digitos(p, 2);
  c->Descricao = Descricao;
  c->PermiteVinculado = flags[4] == 'S';
  c->FormaPagamento = indice;
}

}  // namespace vero::fiscal_printer
