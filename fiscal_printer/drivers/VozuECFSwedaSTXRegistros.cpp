// The Sweda STX information registers (command 34 and its cache), the
// state, the tables read from the registers and the Z-reduction record.

#include <cmath>
#include <memory>

#include "fiscal_printer/drivers/VozuECFSwedaSTX.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::foundation::IntToStrZero;

namespace {

constexpr char ETX = 0x03;

// A register's own data: an answer that came in several blocks carries the
// framing of the last one after the first ETX, and no field reaches past it.
std::string Dados(const std::string& s) { return s.substr(0, s.find(ETX)); }

std::string Sub(const std::string& s, size_t APos, size_t ATamanho) {
  if (APos < 1 || APos > s.size()) return "";
  return s.substr(APos - 1, ATamanho);
}

// A digit field, a sign allowed in front; what does not convert reads 0.
int64_t Numero(const std::string& ACampo) {
  const std::string t = Trim(ACampo);
  size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i == t.size()) return 0;
  int64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9' || v > 100000000000000000LL) return 0;
    v = v * 10 + (t[i] - '0');
  }
  return t[0] == '-' ? -v : v;
}

int32_t Inteiro(const std::string& ACampo) { return static_cast<int32_t>(StrToIntDef(Trim(ACampo), 0)); }

// Money of the Z record, brought to 2 decimals (ties to the even digit).
double Centavos(int64_t ADigitos) { return vero::foundation::ArredondarABNT(static_cast<double>(ADigitos) / 100.0, -2); }

TDateTime DataHoraEstrita(int d, int m, int a, int h, int n, int s) {
  TDateTime r = 0;
  if (!TryEncodeDateTime(a, m, d, h, n, s, 0, r))
    throw EVozuECFSemResposta("Data e hora inválidas na resposta do ECF");
  return r;
}

int Dig(const std::string& s, size_t APos, size_t ATamanho) {
  if (APos + ATamanho - 1 > s.size()) throw EVozuECFSemResposta("Resposta curta do ECF: \"" + s + "\"");
  return StrToInt(s.substr(APos - 1, ATamanho));
}

// "dd/mm/yyyy[ hh:nn:ss]" read leniently: 0 when it is no date.
TDateTime DataZ(const std::string& ATexto) {
  auto num = [&](size_t p, size_t n, int& v) {
    if (p + n > ATexto.size()) return false;
    v = 0;
    for (size_t i = p; i < p + n; ++i) {
      if (ATexto[i] < '0' || ATexto[i] > '9') return false;
      v = v * 10 + (ATexto[i] - '0');
    }
    return true;
  };
  int d, m, a, h = 0, n = 0, s = 0;
  if (!num(0, 2, d) || !num(3, 2, m) || !num(6, 4, a)) return 0;
  if (ATexto.size() > 10 && (!num(11, 2, h) || !num(14, 2, n) || !num(17, 2, s))) return 0;
  TDateTime r = 0;
  return TryEncodeDateTime(a, m, d, h, n, s, 0, r) ? r : 0;
}

}  // namespace

// ---------------------------------------------------------------- fields

std::string TVozuECFSwedaSTX::RemoveNulos(const std::string& Str) {
  std::string r = Str;
  for (char& c : r)
    if (c == '\0') c = ' ';
  const size_t etx = r.find(ETX);
  if (etx == std::string::npos) return "";
  return r.substr(0, etx);
}

// What the text holds of the field: a short register gives a shorter or
// empty text.
std::string TVozuECFSwedaSTX::Campo(const std::string&, const std::string& ATexto, size_t APos,
                                    size_t ATamanho) const {
  return Sub(ATexto, APos, ATamanho);
}

std::string TVozuECFSwedaSTX::CampoRegistrador(const std::string& ARegistrador, size_t APos, size_t ATamanho,
                                               bool ATrim) {
  const std::string c = Campo(ARegistrador, Dados(RetornaInfoECF(ARegistrador)), APos, ATamanho);
  return ATrim ? Trim(c) : c;
}

double TVozuECFSwedaSTX::ValorRegistrador(const std::string& ARegistrador, size_t APos, size_t ATamanho) {
  const std::string dados = Dados(RetornaInfoECF(ARegistrador));
  return static_cast<double>(Numero(Sub(Trim(dados), APos, ATamanho))) / 100.0;
}

// ---------------------------------------------------------------- command 34

std::string TVozuECFSwedaSTX::RetornaInfoECF(const std::string& Registrador) {
  const int32_t i = fCache->AchaRegistrador(Registrador);
  if (i >= 0) return fCache->GetObject(i).Dados;
  const std::string resposta = EnviaComando(Registrador.empty() ? "34" : "34|" + Registrador);
  std::string resultado;
  if (Sub(resposta, 3, 2) == "34" && resposta.size() > 11) resultado = resposta.substr(9, resposta.size() - 11);
  GravaLog("   Registrador: " + Registrador + " Retorno: " + resultado, true);
  if (Registrador.find("I8") == std::string::npos) {
    auto item = std::make_unique<TVozuECFSwedaInfo34>();
    item->Registrador = Registrador;
    item->Dados = resultado;
    fCache->Add(std::move(item));
  }
  return resultado;
}

TVozuECFEstado TVozuECFSwedaSTX::GetEstado() {
  SetEstado(TVozuECFEstado::estNaoInicializada);
  if (!Ativo()) return Estado();
  SetEstado(TVozuECFEstado::estDesconhecido);
  const std::string r = EnviaComando("34");
  if (Sub(r, 3, 2) != "34" || r.size() < 18) return Estado();
  const char periodo = r[9], documento = r[10];
  const uint8_t cupom = static_cast<uint8_t>(r[12]);
  TVozuECFEstado e = TVozuECFEstado::estDesconhecido;
  if (periodo == 'A') {
    if (documento == 'A')
      e = TVozuECFEstado::estLivre;
    else if (documento == 'C')
      e = (cupom >> 5) & 1 ? TVozuECFEstado::estPagamento
          : (cupom >> 4) & 1 ? TVozuECFEstado::estVenda
                             : TVozuECFEstado::estDesconhecido;
    else if (documento == 'D')
      e = TVozuECFEstado::estNaoFiscal;
    else if (documento == 'E' || documento == 'G' || documento == 'I')
      e = TVozuECFEstado::estRelatorio;
  } else if (periodo == 'B') {
    e = TVozuECFEstado::estBloqueada;
  } else if (periodo == 'C') {
    e = TVozuECFEstado::estRequerZ;
  }
  SetEstado(e);
  return Estado();
}

bool TVozuECFSwedaSTX::GetGavetaAberta() {
  const std::string r = EnviaComando("34");
  return Sub(r, 3, 2) == "34" && r.size() >= 12 && ((static_cast<uint8_t>(r[11]) >> 2) & 1);
}

bool TVozuECFSwedaSTX::GetPoucoPapel() {
  const std::string r = EnviaComando("34");
  return Sub(r, 3, 2) == "34" && r.size() >= 12 && ((static_cast<uint8_t>(r[11]) >> 5) & 1);
}

// ---------------------------------------------------------------- getters

TDateTime TVozuECFSwedaSTX::GetDataHora() {
  const std::string r = Trim(Dados(RetornaInfoECF("I8")));
  return DataHoraEstrita(Dig(r, 1, 2), Dig(r, 4, 2), Dig(r, 7, 4), Dig(r, 12, 2), Dig(r, 15, 2), Dig(r, 18, 2));
}

bool TVozuECFSwedaSTX::GetHorarioVerao() {
  const std::string r = Trim(Dados(RetornaInfoECF("I8")));
  return UpperCase(Campo("I8", r, 20, 1)) == "V";
}

TDateTime TVozuECFSwedaSTX::GetDataHoraSB() {
  const std::string r = Trim(Dados(RetornaInfoECF("J1")));
  return DataHoraEstrita(Dig(r, 10, 2), Dig(r, 13, 2), Dig(r, 16, 4), Dig(r, 21, 2), Dig(r, 24, 2), Dig(r, 27, 2));
}

TDateTime TVozuECFSwedaSTX::GetDataMovimento() {
  const std::string r = Trim(Dados(RetornaInfoECF("A2")));
  return DataHoraEstrita(Dig(r, 22, 2), Dig(r, 25, 2), Dig(r, 28, 4), 0, 0, 0);
}

TDateTime TVozuECFSwedaSTX::GetDataHoraUltimaReducaoZ() {
  const std::string r = Trim(Dados(RetornaInfoECF("A2")));
  return DataHoraEstrita(Dig(r, 1, 2), Dig(r, 4, 2), Dig(r, 7, 4), Dig(r, 12, 2), Dig(r, 15, 2), Dig(r, 18, 2));
}

std::string TVozuECFSwedaSTX::GetNumCRO() { return CampoRegistrador("A4", 1, 4); }
std::string TVozuECFSwedaSTX::GetNumCRZ() { return CampoRegistrador("A4", 5, 4); }
std::string TVozuECFSwedaSTX::GetNumGNF() { return CampoRegistrador("A4", 9, 6); }
std::string TVozuECFSwedaSTX::GetNumGRG() { return CampoRegistrador("A4", 15, 6); }
std::string TVozuECFSwedaSTX::GetNumCCF() { return CampoRegistrador("A4", 21, 6); }
std::string TVozuECFSwedaSTX::GetNumCFD() { return CampoRegistrador("A4", 27, 6); }
std::string TVozuECFSwedaSTX::GetNumCupom() { return CampoRegistrador("A4", 33, 6); }
std::string TVozuECFSwedaSTX::GetNumCDC() { return CampoRegistrador("A4", 39, 4); }
std::string TVozuECFSwedaSTX::GetNumNCN() { return CampoRegistrador("A4", 43, 4); }
std::string TVozuECFSwedaSTX::GetNumGNFC() { return CampoRegistrador("A4", 47, 4); }
std::string TVozuECFSwedaSTX::GetNumCFC() { return CampoRegistrador("A4", 51, 4); }
std::string TVozuECFSwedaSTX::GetNumLoja() { return CampoRegistrador("H2", 1, 5); }
std::string TVozuECFSwedaSTX::GetNumECF() { return CampoRegistrador("H2", 6, 4); }
bool TVozuECFSwedaSTX::GetParamDescontoISSQN() { return CampoRegistrador("H2", 13, 1, false) == "S"; }

std::string TVozuECFSwedaSTX::GetSubModeloECF() {
  if (SubModeloECF.empty()) SubModeloECF = CampoRegistrador("I1", 22, 21);
  return SubModeloECF;
}

std::string TVozuECFSwedaSTX::GetNumSerie() { return CampoRegistrador("I1", 51, 22); }
std::string TVozuECFSwedaSTX::GetNumVersao() { return CampoRegistrador("I1", 73, 9); }

std::string TVozuECFSwedaSTX::GetNumSerieMFD() {
  if (!MFD) return "";
  return CampoRegistrador("I32", 3, 21);
}

std::string TVozuECFSwedaSTX::GetUsuarioAtual() { return Campo("I32", RemoveNulos(RetornaInfoECF("I32")), 1, 2); }
std::string TVozuECFSwedaSTX::GetCNPJ() { return Campo("G64", RemoveNulos(RetornaInfoECF("G64")), 3, 21); }
std::string TVozuECFSwedaSTX::GetIE() { return Campo("G64", RemoveNulos(RetornaInfoECF("G64")), 21, 21); }
std::string TVozuECFSwedaSTX::GetIM() { return Campo("G64", RemoveNulos(RetornaInfoECF("G64")), 42, 21); }
std::string TVozuECFSwedaSTX::GetCliche() { return RemoveNulos(RetornaInfoECF("H4")); }
std::string TVozuECFSwedaSTX::GetPAF() { return RemoveNulos(RetornaInfoECF("N2")); }

double TVozuECFSwedaSTX::GetGrandeTotal() { return ValorRegistrador("A1", 1, 18); }
double TVozuECFSwedaSTX::GetVendaBruta() { return ValorRegistrador("A1", 33, 14); }
double TVozuECFSwedaSTX::GetTotalAcrescimos() { return ValorRegistrador("D1", 1, 13); }
double TVozuECFSwedaSTX::GetTotalDescontos() { return ValorRegistrador("D1", 14, 13); }
double TVozuECFSwedaSTX::GetTotalCancelamentos() { return ValorRegistrador("D1", 27, 13); }
double TVozuECFSwedaSTX::GetTotalAcrescimosISSQN() { return ValorRegistrador("E1", 1, 13); }
double TVozuECFSwedaSTX::GetTotalDescontosISSQN() { return ValorRegistrador("E1", 14, 13); }
double TVozuECFSwedaSTX::GetTotalCancelamentosISSQN() { return ValorRegistrador("E1", 27, 13); }
double TVozuECFSwedaSTX::GetTotalAcrescimosOPNF() { return ValorRegistrador("C1", 1, 13); }
double TVozuECFSwedaSTX::GetTotalDescontosOPNF() { return ValorRegistrador("C1", 14, 13); }
double TVozuECFSwedaSTX::GetTotalCancelamentosOPNF() { return ValorRegistrador("C1", 27, 13); }
double TVozuECFSwedaSTX::GetTotalTroco() { return ValorRegistrador("B1", 1, 14); }

double TVozuECFSwedaSTX::GetSubTotal() {
  return static_cast<double>(Numero(CampoRegistrador("L1", 26, 13))) / 100.0;
}

double TVozuECFSwedaSTX::GetTotalPago() {
  return static_cast<double>(Numero(CampoRegistrador("L1", 52, 13))) / 100.0;
}

int32_t TVozuECFSwedaSTX::GetNumUltimoItem() {
  const std::string r = Trim(Dados(RetornaInfoECF("L2")));
  return static_cast<int32_t>(Numero(Campo("L2", r, 1, 4)));
}

double TVozuECFSwedaSTX::GetTotalSubstituicaoTributaria() {
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("F");
}
double TVozuECFSwedaSTX::GetTotalIsencao() {
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("I");
}
double TVozuECFSwedaSTX::GetTotalNaoTributado() {
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("N");
}
double TVozuECFSwedaSTX::GetTotalSubstituicaoTributariaISSQN() {
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("FS");
}
double TVozuECFSwedaSTX::GetTotalIsencaoISSQN() {
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("IS");
}
double TVozuECFSwedaSTX::GetTotalNaoTributadoISSQN() {
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("NS");
}

std::string TVozuECFSwedaSTX::GetNumReducoesZRestantes() {
  return Format("%4.4d", {static_cast<int64_t>(3693 - Inteiro(GetNumCRZ()))});
}

// ---------------------------------------------------------------- tables

namespace {

// The value of slot APos..APos+ATamanho-1 of a table register; what a
// short or empty register lacks reads 0.
double Slot(const TVozuECFSwedaSTX&, const std::string&, const std::string& ATexto, size_t APos, size_t ATamanho) {
  return static_cast<double>(Numero(Sub(ATexto, APos, ATamanho)));
}

}  // namespace

void TVozuECFSwedaSTX::CarregaAliquotas() {
  const std::string d4 = RemoveNulos(RetornaInfoECF("D4"));
  const std::string e4 = RemoveNulos(RetornaInfoECF("E4"));
  TVozuECFClass::CarregaAliquotas();
  try {
    for (size_t i = 0; i < d4.size() / 4; ++i) {
      auto a = std::make_unique<TVozuECFAliquota>();
      a->Indice = FormatFloat("T00", static_cast<double>(i + 1));
      a->Aliquota = Slot(*this, "D4", d4, 4 * i + 1, 4) / 100.0;
      Aliquotas().Add(a.release());
    }
    for (size_t i = 0; i < e4.size() / 4; ++i) {
      auto a = std::make_unique<TVozuECFAliquota>();
      a->Indice = FormatFloat("S00", static_cast<double>(i + 1));
      a->SetTipo('S');
      a->Aliquota = Slot(*this, "E4", e4, 4 * i + 1, 4) / 100.0;
      Aliquotas().Add(a.release());
    }
  } catch (...) {
    DescartaAliquotas();
    throw;
  }
}

void TVozuECFSwedaSTX::LerTotaisAliquota() {
  if (!TemAliquotas()) CarregaAliquotas();
  const std::string e2 = RemoveNulos(RetornaInfoECF("E2"));
  const std::string d2 = RemoveNulos(RetornaInfoECF("D2"));
  const std::string t = d2 + e2;
  for (int32_t i = 0; i < Aliquotas().Count(); ++i)
    Aliquotas().Items(i)->Total = Slot(*this, "D2/E2", t, 13 * static_cast<size_t>(i) + 1, 13) / 100.0;
}

void TVozuECFSwedaSTX::ProgramaAliquota(double AAliquota, char Tipo, const std::string&) {
  EnviaComando("32|" + vero::foundation::FormatFloatBr(AAliquota, std::string(1, Tipo) + "00.00"));
}

TVozuECFAliquota* TVozuECFSwedaSTX::AchaICMSAliquota(std::string& AAliquota) {
  if (!AAliquota.empty()) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(AAliquota[0])));
    if (c == 'S' || c == 'T') {
      const std::string num = AAliquota.size() > 1 ? AAliquota.substr(1, 2) : "";
      AAliquota = std::string(2, AAliquota[0]) + vero::foundation::PadLeft(num, 2, '0');
    }
  }
  return TVozuECFClass::AchaICMSAliquota(AAliquota);
}

void TVozuECFSwedaSTX::CarregaTotalizadoresNaoTributados() {
  TVozuECFClass::CarregaTotalizadoresNaoTributados();
  auto& lista = TotalizadoresNaoTributados();
  lista.Clear();
  const std::string h8 = Dados(RetornaInfoECF("H8"));
  auto conta = [&](size_t p, int padrao) {
    return h8.size() > p && h8[p] >= '0' && h8[p] <= '9' ? h8[p] - '0' : padrao;
  };
  const char* nomes[] = {"F", "I", "N", "FS", "IS", "NS"};
  for (size_t k = 0; k < 6; ++k) {
    const int n = conta(k, k < 3 ? 1 : 0);
    for (int j = 1; j <= n; ++j) {
      TVozuECFTotalizadorNaoTributado* t = lista.New();
      t->Indice = std::string(nomes[k]) + IntToStr(j);
      t->SetTipo(k < 3 ? 'T' : 'S');
    }
  }
}

void TVozuECFSwedaSTX::LerTotaisTotalizadoresNaoTributados() {
  if (!TemTotalizadoresNaoTributados()) CarregaTotalizadoresNaoTributados();
  const std::string d1 = Trim(Dados(RetornaInfoECF("D1")));
  const std::string e1 = Trim(Dados(RetornaInfoECF("E1")));
  struct TPos {
    const char* Nome;
    size_t Pos;
  };
  constexpr TPos kPos[] = {{"F1", 40}, {"F2", 53},  {"F3", 66},  {"N1", 79}, {"N2", 92},
                           {"N3", 105}, {"I1", 118}, {"I2", 131}, {"I3", 144}};
  for (const auto& p : kPos) {
    if (auto* t = AchaTotalizadorNaoTributadoIndice(p.Nome)) t->Total = Slot(*this, "D1", d1, p.Pos, 13) / 100.0;
    const std::string iss = std::string(1, p.Nome[0]) + "S" + (p.Nome + 1);
    if (auto* t = AchaTotalizadorNaoTributadoIndice(iss)) t->Total = Slot(*this, "E1", e1, p.Pos, 13) / 100.0;
  }
}

void TVozuECFSwedaSTX::CarregaFormasPagamento() {
  TVozuECFClass::CarregaFormasPagamento();
  try {
    const std::string b4 = RemoveNulos(RetornaInfoECF("B4"));
    const std::string b2 = Dados(RetornaInfoECF("B2"));
    for (size_t i = 0; i < b4.size() / 21; ++i) {
      auto f = std::make_unique<TVozuECFFormaPagamento>();
      f->Indice = IntToStrZero(static_cast<int64_t>(i + 1), 2);
      f->Descricao = b4.substr(21 * i, 21);
      f->PermiteVinculado = b2.size() > i && b2[i] == '2';
      FormasPagamento().Add(f.release());
    }
  } catch (...) {
    DescartaFormasPagamento();
    throw;
  }
}

void TVozuECFSwedaSTX::LerTotaisFormaPagamento() {
  if (!TemFormasPagamento()) CarregaFormasPagamento();
  const std::string b8 = RemoveNulos(RetornaInfoECF("B8"));
  for (int32_t i = 0; i < FormasPagamento().Count(); ++i)
    FormasPagamento().Items(i)->Total = Slot(*this, "B8", b8, 13 * static_cast<size_t>(i) + 1, 13) / 100.0;
}

void TVozuECFSwedaSTX::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string&) {
  EnviaComando("36|" + std::string(PermiteVinculado ? "2" : "0") + "|" + Descricao);
}

void TVozuECFSwedaSTX::CarregaRelatoriosGerenciais() {
  TVozuECFClass::CarregaRelatoriosGerenciais();
  const std::string f1 = RemoveNulos(RetornaInfoECF("F1"));
  const std::string f2 = RemoveNulos(RetornaInfoECF("F2"));
  for (size_t i = 0; i < f1.size() / 26; ++i) {
    auto r = std::make_unique<TVozuECFRelatorioGerencial>();
    r->Indice = IntToStrZero(static_cast<int64_t>(i + 1), 2);
    r->Descricao = f1.substr(26 * i, 25);
    r->Contador = static_cast<int32_t>(Slot(*this, "F2", f2, 4 * i + 1, 4));
    RelatoriosGerenciais().Add(r.release());
  }
}

void TVozuECFSwedaSTX::LerTotaisRelatoriosGerenciais() { CarregaRelatoriosGerenciais(); }

void TVozuECFSwedaSTX::ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string&) {
  EnviaComando("42|" + Descricao);
}

void TVozuECFSwedaSTX::CarregaComprovantesNaoFiscais() {
  const std::string c4 = RemoveNulos(RetornaInfoECF("C4"));
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  for (size_t i = 0; i < c4.size() / 20; ++i) {
    auto c = std::make_unique<TVozuECFComprovanteNaoFiscal>();
    c->Indice = IntToStrZero(static_cast<int64_t>(i + 1), 2);
    c->Descricao = c4.substr(20 * i + 1, 19);
    ComprovantesNaoFiscais().Add(c.release());
  }
}

void TVozuECFSwedaSTX::LerTotaisComprovanteNaoFiscal() {
  if (!TemComprovantesNaoFiscais()) CarregaComprovantesNaoFiscais();
  const std::string c2 = Dados(RetornaInfoECF("C2"));
  const std::string c8 = Dados(RetornaInfoECF("C8"));
  for (int32_t i = 0; i < ComprovantesNaoFiscais().Count(); ++i) {
    auto& c = *ComprovantesNaoFiscais().Items(i);
    c.Total = Slot(*this, "C2", c2, 13 * static_cast<size_t>(i) + 1, 13) / 100.0;
    c.Contador = static_cast<int32_t>(Slot(*this, "C8", c8, 4 * static_cast<size_t>(i) + 1, 4));
  }
}

void TVozuECFSwedaSTX::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                    const std::string&) {
  EnviaComando("37|" + Tipo + Descricao);
}

// ---------------------------------------------------------------- Z data

namespace {

// The record of a reduction: NULs blanked, cut at the first ETX, and its
// first 16 characters dropped.
std::string RegistroZ(const std::string& AResposta) {
  const std::string r = TVozuECFSwedaSTX::RemoveNulos(AResposta);
  return r.size() > 16 ? r.substr(16) : "";
}

}  // namespace

std::string TVozuECFSwedaSTX::GetNumCOOInicial() {
  const std::string r = RegistroZ(EnviaComando("65|0000"));
  return Campo("65", r, 210, 6);
}

std::string TVozuECFSwedaSTX::GetDadosUltimaReducaoZ() {
  InicializaDadosReducaoZ();
  if (!TemAliquotas()) LerTotaisAliquota();
  // A short record gives empty texts, and 0 where a number is read.
  const std::string r = RegistroZ(EnviaComando("65|9999"));
  TVozuECFDadosRZ& z = DadosReducaoZClass();
  auto num = [&](size_t p, size_t n) { return Numero(Sub(r, p, n)); };
  auto rotulo = [&](const std::string& ARotulo) -> double {
    const std::string chave = vero::foundation::PadRight(ARotulo, 5);
    const size_t p = r.find(chave);
    if (p == std::string::npos) return 0;
    return Centavos(Numero(r.substr(p + chave.size(), 18)));
  };
  z.NumSerie = Sub(r, 51, 22);
  z.NumECF = Sub(r, 73, 3);
  z.NumSerieMFD = Sub(r, 76, 21);
  z.NumCRZ = static_cast<int32_t>(num(168, 4));
  z.DataHoraEmissao = DataZ(Sub(r, 172, 10) + " " + Sub(r, 183, 8));
  z.NumCOO = static_cast<int32_t>(num(193, 6));
  z.SetDataMovimento(DataZ(Sub(r, 199, 10)));
  z.NumCOOInicial = Sub(r, 210, 6);
  z.NumCRO = static_cast<int32_t>(num(216, 4));
  z.VendaLiquida = Centavos(num(272, 18));
  z.TotalNaoFiscal = Centavos(num(344, 18));

  for (int32_t i = 0; i < Aliquotas().Count(); ++i) {
    auto a = std::make_unique<TVozuECFAliquota>();
    a->Assign(*Aliquotas().Items(i));
    a->Total = rotulo(std::string(1, a->Tipo()) +
                      FormatFloat("0000", static_cast<double>(std::llround(a->Aliquota * 100))));
    z.AdicionaAliquota(a.release());
  }
  z.GrandeTotal = rotulo("GT");
  z.VendaBruta = rotulo("VB");
  z.TotalDescontos = rotulo("DT");
  z.TotalDescontosISSQN = rotulo("DS");
  z.TotalAcrescimos = rotulo("AT");
  z.TotalAcrescimosISSQN = rotulo("AS");
  z.TotalCancelamentos = rotulo("CT");
  z.TotalCancelamentosISSQN = rotulo("CS");
  auto tres = [&](const std::string& p) { return rotulo(p + "1") + rotulo(p + "2") + rotulo(p + "3"); };
  z.TotalSubstituicaoTributaria = tres("F");
  z.TotalNaoTributado = tres("N");
  z.TotalIsencao = tres("I");
  z.TotalSubstituicaoTributariaISSQN = tres("FS");
  z.TotalNaoTributadoISSQN = tres("NS");
  z.TotalIsencaoISSQN = tres("IS");
  z.CalculaValoresVirtuais();
  return z.MontaDadosReducaoZ();
}

}  // namespace vero::fiscal_printer
