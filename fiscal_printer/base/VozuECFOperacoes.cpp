// The base behaviour of the driver's operations: register defaults, the
// not-implemented refusals, the operations built out of others (through
// the component where its logging and events must apply), tags and code
// pages.

#include <array>
#include <cctype>
#include <cmath>

#include "fiscal_printer/base/VozuECFClass.h"
#include "fiscal_printer/base/VozuECFInterno.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace interno;

namespace {

const char* const kEnderecoForum = "https://www.verorevaruz.com.br/forum";
const char* const kBloqueada = "Reduçao Z de hoje já emitida, ECF bloqueado até as 00:00";

// Opening tags in lower case, compared exactly as written here. The size is part of the type: a
// new tag needs it raised, and a size larger than the list would leave null pointers for
// TemTagCodBarras to search with.
constexpr std::array<const char*, 16> kTagsCodBarras = {
    "<ean8>", "<ean13>", "<std>",     "<inter>", "<code11>",   "<code39>",   "<code93>",   "<code128>",
    "<upca>", "<upce>",  "<codabar>", "<msi>",   "<code128a>", "<code128b>", "<code128c>", "<qrcode>"};

// An empty text is not a number. The characters are read as unsigned because isdigit is undefined
// for negative values, which the bytes of accented letters can be.
bool SoDigitos(const std::string& s) {
  if (s.empty()) return false;
  for (unsigned char c : s)
    if (!std::isdigit(c)) return false;
  return true;
}

// Blank or non-numeric text counts as 0, not as -1. In the Z data, a register that answers "" is
// therefore reported as 000000, and only one that throws stays not reported.
int32_t Contador(const std::string& ATexto) { return StrToIntDef(Trim(ATexto), 0); }

// The characters AInicio .. AInicio + ATamanho - 1 (from 1) of a UTF-8 text.
std::string CopiaCaracteres(const std::string& ATexto, int AInicio, int ATamanho) {
  // Drops the first AInicio - 1 characters by keeping the right-hand part, then cuts that to
  // length. It counts characters, so an accented letter is neither split nor counted twice: from
  // 3, length 2, "REDUÇÃO" gives "DUÇÃO" and then "DU".
  const std::string resto = vero::foundation::RightStrNativeString(
      ATexto, vero::foundation::LengthNativeString(ATexto) - (AInicio - 1));
  return vero::foundation::LeftStrNativeString(resto, ATamanho);
}

}  // namespace

// Always throws, which is why methods with a result can end in this call without a return.
// NomeProcedure is shown to the user as it is passed.
void TVozuECFClass::ErroNaoImplementado(const std::string& NomeProcedure) const {
  throw EVozuECFCMDInvalido(Format("Procedure: %s \r\n não implementada para a Impressora: %s\r\n\r\n"
                                   "Ajude no desenvolvimento do VozuECF. \r\nAcesse nosso Forum em: ",
                                   {NomeProcedure, ModeloStr}) +
                            kEnderecoForum);
}

// ---------------------------------------------------------------- registers

std::string TVozuECFClass::GetModeloStr() { return ModeloStr; }
// Without a driver's own reading, the answer is the clock of the computer, not that of the
// printer.
TDateTime TVozuECFClass::GetDataHora() { return Now(); }
std::string TVozuECFClass::GetNumCupom() { return ""; }
std::string TVozuECFClass::GetNumECF() { return "001"; }
std::string TVozuECFClass::GetNumLoja() { return "001"; }
std::string TVozuECFClass::GetNumSerie() { return ""; }
std::string TVozuECFClass::GetNumSerieMFD() { return ""; }
std::string TVozuECFClass::GetNumVersao() { return ""; }
double TVozuECFClass::GetSubTotal() { return 0; }
double TVozuECFClass::GetTotalPago() { return 0; }

// Has no register to ask, so it takes a whole X report over the serial line and searches its text.
// The answer is empty when no line carries the label, and an exception from LeituraXSerial goes to
// the caller.
std::string TVozuECFClass::GetNumReducoesZRestantes() {
  TStringList linhas;
  LeituraXSerial(linhas);
  std::string r;
  // Searches from the end, so the last line with the label wins if there are several.
  for (int i = linhas.Count() - 1; i >= 0; --i) {
    const std::string linha = AnsiUpperCase(linhas[i]);
    if (linha.find("REDUÇÕES RESTANTES:") != std::string::npos) {
      // The number is looked for from character 30 on, past the label. The position is counted in
      // characters because the accented letters of the label take more than one byte each, and
      // OnlyNumber drops whatever surrounds the digits.
      r = vero::foundation::OnlyNumber(Trim(CopiaCaracteres(linha, 30, 40)));
      break;
    }
  }
  return Trim(r);
}

std::string TVozuECFClass::GetCNPJ() { return ""; }
std::string TVozuECFClass::GetIE() { return ""; }
std::string TVozuECFClass::GetIM() { return ""; }
std::string TVozuECFClass::GetCliche() { return ""; }
std::string TVozuECFClass::GetUsuarioAtual() { return ""; }

// Finds the date and time in the fiscal memory report of the current reduction counter. Below the
// line with "SOFTWARE B" it walks a block of entries and parses the last one; 0 means that the
// heading, the entries or a readable date was not found.
TDateTime TVozuECFClass::GetDataHoraSB() {
  TStringList linhas;
  // The counter serves as both ends of the range, so the report covers one reduction. Text that is
  // not a number falls back to 1.
  int crz = StrToIntDef(Trim(GetNumCRZ()), 1);
  LeituraMemoriaFiscalSerial(crz, crz, linhas, false);

  // Accepts a line that starts with three pairs of digits parted by dots, such as "01.00.01". Each
  // index is checked against the length first, so a short line just fails the test.
  auto ehData = [](const std::string& l) {
    auto d = [&](size_t i) { return i < l.size() && std::isdigit(static_cast<unsigned char>(l[i])); };
    return d(0) && d(1) && l.size() > 2 && l[2] == '.' && d(3) && d(4) && l.size() > 5 && l[5] == '.' && d(6) &&
           d(7);
  };
  int i = 0;
  while (i < linhas.Count() && linhas[i].find("SOFTWARE B") == std::string::npos) ++i;
  if (i >= linhas.Count()) return 0;
  std::string guardada;
  for (++i; i < linhas.Count(); ++i) {
    const std::string l = Trim(linhas[i]);
    // Blank lines between the heading and the first entry are skipped; after an entry, a blank
    // line closes the block.
    if (l.empty()) {
      if (guardada.empty()) continue;
      break;
    }
    if (!ehData(l)) break;
    // Each entry replaces the one before it, so the last of the block remains.
    guardada = l;
  }
  if (guardada.empty()) return 0;
  const size_t barra = guardada.find('/');
  const size_t doisPontos = guardada.find(':');
  // The checks against 2 keep the subtractions below from wrapping round, as the positions are
  // unsigned.
  if (barra == std::string::npos || doisPontos == std::string::npos || barra < 2 || doisPontos < 2) return 0;
  // The first slash and the first colon serve as anchors, each with two digits before it. In
  // "01.00.01 15/03/2010 10:20:30" the slash is at 11 and the colon at 22, so the cuts start at 9
  // and 20 and give "15/03/2010" and "10:20:30".
  const std::string data = guardada.substr(barra - 2, 10);
  const std::string hora = guardada.substr(doisPontos - 2, 8);
  return vero::foundation::TextoParaDataHora(data + " " + hora, "dd/mm/yyyy hh:nn:ss");
}

std::string TVozuECFClass::GetSubModeloECF() { return ""; }
std::string TVozuECFClass::GetPAF() { return ""; }
TDateTime TVozuECFClass::GetDataMovimento() { return Now(); }
TDateTime TVozuECFClass::GetDataHoraUltimaReducaoZ() { return 0; }
double TVozuECFClass::GetGrandeTotal() { return 0; }
std::string TVozuECFClass::GetNumCRO() { return "001"; }
std::string TVozuECFClass::GetNumCCF() { return ""; }
std::string TVozuECFClass::GetNumGNF() { return ""; }
std::string TVozuECFClass::GetNumGRG() { return ""; }
std::string TVozuECFClass::GetNumCDC() { return ""; }
std::string TVozuECFClass::GetNumCFC() { return ""; }
std::string TVozuECFClass::GetNumGNFC() { return ""; }
std::string TVozuECFClass::GetNumCRZ() { return "00000"; }
std::string TVozuECFClass::GetNumCFD() { return ""; }
std::string TVozuECFClass::GetNumNCN() { return ""; }
std::string TVozuECFClass::GetNumCCDC() { return ""; }
double TVozuECFClass::GetVendaBruta() { return 0; }
double TVozuECFClass::GetTotalTroco() { return 0; }
double TVozuECFClass::GetTotalAcrescimos() { return 0; }
double TVozuECFClass::GetTotalCancelamentos() { return 0; }
double TVozuECFClass::GetTotalCancelamentosEmAberto() { return 0; }
double TVozuECFClass::GetTotalDescontos() { return 0; }
double TVozuECFClass::GetTotalSubstituicaoTributaria() { return 0; }
double TVozuECFClass::GetTotalNaoTributado() { return 0; }
double TVozuECFClass::GetTotalIsencao() { return 0; }

double TVozuECFClass::GetTotalNaoFiscal() {
  // The totals are refreshed first, because the loop only adds what the entries already hold. A
  // driver that cannot read them throws here, so no sum of old figures is returned.
  LerTotaisComprovanteNaoFiscal();
  double soma = 0;
  for (const auto* c : ComprovantesNaoFiscais()) soma += c->Total;
  return soma;
}

double TVozuECFClass::GetTotalAcrescimosISSQN() { return 0; }
double TVozuECFClass::GetTotalCancelamentosISSQN() { return 0; }
double TVozuECFClass::GetTotalCancelamentosEmAbertoISSQN() { return 0; }
double TVozuECFClass::GetTotalDescontosISSQN() { return 0; }
double TVozuECFClass::GetTotalIsencaoISSQN() { return 0; }
double TVozuECFClass::GetTotalNaoTributadoISSQN() { return 0; }
double TVozuECFClass::GetTotalSubstituicaoTributariaISSQN() { return 0; }
double TVozuECFClass::GetTotalAcrescimosOPNF() { return 0; }
double TVozuECFClass::GetTotalCancelamentosOPNF() { return 0; }
double TVozuECFClass::GetTotalDescontosOPNF() { return 0; }
std::string TVozuECFClass::GetNumCOOInicial() { return ""; }
int32_t TVozuECFClass::GetNumUltimoItem() { return 0; }
std::string TVozuECFClass::GetDadosUltimaReducaoZ() { ErroNaoImplementado("DadosUltimaReducaoZ"); }
// Answers the state held in the object, without asking the printer.
TVozuECFEstado TVozuECFClass::GetEstado() { return fEstado; }
bool TVozuECFClass::GetGavetaAberta() { return false; }
bool TVozuECFClass::GetPoucoPapel() { return false; }
bool TVozuECFClass::GetHorarioVerao() { return false; }
bool TVozuECFClass::GetArredonda() { return false; }
bool TVozuECFClass::GetChequePronto() { return false; }
// Derived from another register: true once GetIM answers with something other than blanks.
bool TVozuECFClass::GetParamDescontoISSQN() { return !Trim(GetIM()).empty(); }
TVozuECFTipoDocumento TVozuECFClass::GetTipoUltimoDocumento() { return TVozuECFTipoDocumento::docNenhum; }
void TVozuECFClass::SetDecimaisPreco(int32_t AValue) { fDecimaisPreco = AValue; }
void TVozuECFClass::SetDecimaisQtd(int32_t AValue) { fDecimaisQtd = AValue; }

// ---------------------------------------------------------------- Z-reduction data

void TVozuECFClass::InicializaDadosReducaoZ() {
  TVozuECFDadosRZ& rz = *fDadosReducaoZClass;
  // Clearing first keeps figures of an earlier reading from passing as new ones when a reading
  // below fails.
  rz.Clear();
  EcfOwner& ecf = DonoObrigatorio();
  // Each reading gets its own try, so one register that the printer refuses does not cost the
  // others. The lambda assigns only after the reading has succeeded, which leaves the mark set by
  // Clear in place on failure.
  auto tenta = [](auto AFuncao) {
    try {
      AFuncao();
    } catch (const std::exception&) {
    }
  };
  tenta([&] { rz.DataECF = ecf.DataHora(); });
  tenta([&] { rz.NumSerie = ecf.NumSerie(); });
  tenta([&] { rz.NumSerieMFD = ecf.NumSerieMFD(); });
  tenta([&] { rz.NumECF = ecf.NumECF(); });
  tenta([&] { rz.NumLoja = ecf.NumLoja(); });
}

// Collects the data group by group into the shared fDadosReducaoZClass, then derives what is
// missing and returns the text. A failed reading does not stop the method, so a printer with few
// registers still gets a shorter answer.
std::string TVozuECFClass::GetDadosReducaoZ() {
  InicializaDadosReducaoZ();
  TVozuECFDadosRZ& rz = *fDadosReducaoZClass;
  EcfOwner& ecf = DonoObrigatorio();
  // A value that cannot be read stays not reported.
  auto tenta = [](auto AFuncao) {
    try {
      AFuncao();
    } catch (const std::exception&) {
    }
  };

  tenta([&] { rz.SetDataMovimento(ecf.DataMovimento()); });
  tenta([&] { rz.NumCOOInicial = ecf.NumCOOInicial(); });

  // Pairs each counter with the component method that reads it as text. A new counter needs a row
  // here, and a line in Clear and MontaDadosReducaoZ to be reset and written.
  const std::pair<int32_t*, std::string (EcfOwner::*)()> contadores[] = {
      {&rz.NumCOO, &EcfOwner::NumCupom}, {&rz.NumGNF, &EcfOwner::NumGNF},   {&rz.NumCRO, &EcfOwner::NumCRO},
      {&rz.NumCRZ, &EcfOwner::NumCRZ},   {&rz.NumCCF, &EcfOwner::NumCCF},   {&rz.NumCDC, &EcfOwner::NumCDC},
      {&rz.NumCFC, &EcfOwner::NumCFC},   {&rz.NumGRG, &EcfOwner::NumGRG},   {&rz.NumGNFC, &EcfOwner::NumGNFC},
      {&rz.NumCFD, &EcfOwner::NumCFD},   {&rz.NumNCN, &EcfOwner::NumNCN},   {&rz.NumCCDC, &EcfOwner::NumCCDC}};
  for (const auto& [campo, leitura] : contadores) tenta([&] { *campo = Contador((ecf.*leitura)()); });

  tenta([&] { rz.GrandeTotal = ecf.GrandeTotal(); });
  tenta([&] { rz.VendaBruta = ecf.VendaBruta(); });
  // Both parts have to be read before the assignment happens: if either one throws, the total
  // stays not reported rather than showing half of the sum.
  tenta([&] { rz.TotalCancelamentos = ecf.TotalCancelamentos() + ecf.TotalCancelamentosEmAberto(); });
  tenta([&] { rz.TotalDescontos = ecf.TotalDescontos(); });
  tenta([&] { rz.TotalAcrescimos = ecf.TotalAcrescimos(); });
  tenta([&] { rz.TotalCancelamentosISSQN = ecf.TotalCancelamentosISSQN() + GetTotalCancelamentosEmAbertoISSQN(); });

  const std::pair<double*, double (EcfOwner::*)()> totais[] = {
      {&rz.TotalDescontosISSQN, &EcfOwner::TotalDescontosISSQN},
      {&rz.TotalAcrescimosISSQN, &EcfOwner::TotalAcrescimosISSQN},
      {&rz.TotalCancelamentosOPNF, &EcfOwner::TotalCancelamentosOPNF},
      {&rz.TotalDescontosOPNF, &EcfOwner::TotalDescontosOPNF},
      {&rz.TotalAcrescimosOPNF, &EcfOwner::TotalAcrescimosOPNF}};
  for (const auto& [campo, leitura] : totais) tenta([&] { *campo = (ecf.*leitura)(); });

  // The whole group shares one try. When the rates or their totals cannot be read, nothing is
  // copied and the text has no [Aliquotas] section.
  tenta([&] {
    ecf.CarregaAliquotas();
    ecf.LerTotaisAliquota();
    // A rate of 0% is kept only if its index is made of digits: index "05" at 0% goes in, while
    // "FF" at 0% is left out.
    for (const auto* a : Aliquotas())
      if (a->Aliquota > 0 || SoDigitos(a->Indice)) {
        // The Z data takes ownership of what it is given, so it gets a copy and the driver's table
        // keeps its own object. Until release, the unique_ptr frees the copy if Assign throws.
        auto copia = std::make_unique<TVozuECFAliquota>();
        copia->Assign(*a);
        rz.AdicionaAliquota(copia.release());
      }
  });

  const std::pair<double*, double (EcfOwner::*)()> outras[] = {
      {&rz.TotalSubstituicaoTributaria, &EcfOwner::TotalSubstituicaoTributaria},
      {&rz.TotalIsencao, &EcfOwner::TotalIsencao},
      {&rz.TotalNaoTributado, &EcfOwner::TotalNaoTributado},
      {&rz.TotalSubstituicaoTributariaISSQN, &EcfOwner::TotalSubstituicaoTributariaISSQN},
      {&rz.TotalIsencaoISSQN, &EcfOwner::TotalIsencaoISSQN},
      {&rz.TotalNaoTributadoISSQN, &EcfOwner::TotalNaoTributadoISSQN}};
  for (const auto& [campo, leitura] : outras) tenta([&] { *campo = (ecf.*leitura)(); });

  // The entries are copied before the overall total is read. If only that last reading fails, the
  // entries stay and CalculaValoresVirtuais adds them up instead.
  tenta([&] {
    ecf.CarregaComprovantesNaoFiscais();
    ecf.LerTotaisComprovanteNaoFiscal();
    for (const auto* c : ComprovantesNaoFiscais()) {
      auto* copia = rz.TotalizadoresNaoFiscais().New();
      copia->Assign(*c);
    }
    rz.TotalNaoFiscal = ecf.TotalNaoFiscal();
  });
  tenta([&] {
    ecf.CarregaRelatoriosGerenciais();
    for (const auto* g : RelatoriosGerenciais()) rz.RelatoriosGerenciais().New()->Assign(*g);
  });
  // The change total belongs to this group: when the payment methods or their totals cannot be
  // read, it is not read either and stays out of the text.
  tenta([&] {
    ecf.CarregaFormasPagamento();
    ecf.LerTotaisFormaPagamento();
    for (const auto* f : FormasPagamento()) rz.MeiosDePagamento().New()->Assign(*f);
    rz.TotalTroco = GetTotalTroco();
  });

  // Has to wait until the readings above have been tried, since it fills only what is still marked
  // as not reported.
  rz.CalculaValoresVirtuais();
  return rz.MontaDadosReducaoZ();
}

// ---------------------------------------------------------------- not implemented here

void TVozuECFClass::LerTotaisAliquota() { ErroNaoImplementado("LerTotaisAliquota"); }
void TVozuECFClass::ProgramaAliquota(double, char, const std::string&) { ErroNaoImplementado("ProgramaAliquota"); }
void TVozuECFClass::LerTotaisFormaPagamento() { ErroNaoImplementado("LerTotaisFormaPagamento"); }
void TVozuECFClass::ProgramaFormaPagamento(std::string&, bool, const std::string&) {
  ErroNaoImplementado("ProgramaFormaPagamento");
}
void TVozuECFClass::LerTotaisRelatoriosGerenciais() { ErroNaoImplementado("LerTotaisRelatoriosGerenciais"); }
void TVozuECFClass::ProgramaRelatoriosGerenciais(std::string&, const std::string&) {
  ErroNaoImplementado("ProgramaRelatóriosGerenciais");
}
void TVozuECFClass::LerTotaisComprovanteNaoFiscal() { ErroNaoImplementado("LerTotaisComprovanteNaoFiscal"); }
void TVozuECFClass::ProgramaComprovanteNaoFiscal(std::string&, const std::string&, const std::string&) {
  ErroNaoImplementado("ProgramaComprovanteNaoFiscal");
}
void TVozuECFClass::ProgramaUnidadeMedida(std::string&) { ErroNaoImplementado("ProgramaUnidadeMedida"); }
void TVozuECFClass::AbreCupom() { ErroNaoImplementado("AbreCupom"); }
void TVozuECFClass::AbreBilhetePassagem(const std::string&, const std::string&, const std::string&,
                                        const std::string&, TDateTime, const std::string&, const std::string&,
                                        TVozuECFTipoBilhete, const std::string&, const std::string&,
                                        const std::string&, const std::string&) {
  ErroNaoImplementado("AbreBilhetePassagem");
}
void TVozuECFClass::LegendaInmetroProximoItem() { ErroNaoImplementado("LegendaInmetroProximoItem"); }
void TVozuECFClass::VendeItem(const std::string&, const std::string&, const std::string&, double, double, double,
                              const std::string&, const std::string&, const std::string&, int32_t) {
  ErroNaoImplementado("VendeItem");
}
void TVozuECFClass::VendeItemEx(const std::vector<std::string>&) { ErroNaoImplementado("VendeItemEx"); }
void TVozuECFClass::DescontoAcrescimoItemAnterior(double, const std::string&, const std::string&, int32_t) {
  ErroNaoImplementado("DescontoAcrescimoItemAnterior");
}
void TVozuECFClass::SubtotalizaCupom(double, const std::string&) { ErroNaoImplementado("SubtotalizaCupom"); }
void TVozuECFClass::CancelaDescontoAcrescimoSubTotal(char) {
  ErroNaoImplementado("CancelaDescontoAcrescimoSubTotal");
}
void TVozuECFClass::EfetuaPagamento(const std::string&, double, const std::string&, bool, int32_t) {
  ErroNaoImplementado("EfetuaPagamento");
}
void TVozuECFClass::EstornaPagamento(const std::string&, const std::string&, double, const std::string&) {
  ErroNaoImplementado("EstornaPagamento");
}
void TVozuECFClass::FechaCupom(const std::string&, int32_t) { ErroNaoImplementado("FechaCupom"); }
void TVozuECFClass::CancelaCupom(int32_t) { ErroNaoImplementado("CancelaCupom"); }
void TVozuECFClass::CancelaItemVendido(int32_t) { ErroNaoImplementado("CancelaItemVendido"); }
void TVozuECFClass::CancelaItemVendidoParcial(int32_t, double) { ErroNaoImplementado("CancelaItemVendidoParcial"); }
void TVozuECFClass::CancelaDescontoAcrescimoItem(int32_t, const std::string&) {
  ErroNaoImplementado("CancelaDescontoAcrescimoItem");
}
void TVozuECFClass::AbreNaoFiscal(const std::string&, const std::string&, const std::string&) {
  ErroNaoImplementado("AbreNaoFiscal");
}
void TVozuECFClass::RegistraItemNaoFiscal(const std::string&, double, const std::string&) {
  ErroNaoImplementado("RegistraItemNaoFiscal");
}
void TVozuECFClass::CancelaItemNaoFiscal(int32_t) { ErroNaoImplementado("CancelaItemNaoFiscal"); }
int32_t TVozuECFClass::EstornaCCD(bool) { ErroNaoImplementado("EstornaCCD"); }
void TVozuECFClass::LeituraX() { ErroNaoImplementado("LeituraX"); }
void TVozuECFClass::LeituraXSerial(TStringList&) { ErroNaoImplementado("LeituraXSerial"); }
void TVozuECFClass::ReducaoZ(TDateTime) { ErroNaoImplementado("ReducaoZ"); }
void TVozuECFClass::AbreRelatorioGerencial(int32_t) { ErroNaoImplementado("AbreRelatorioGerencial"); }
void TVozuECFClass::LinhaRelatorioGerencial(const std::string&, int32_t) {
  ErroNaoImplementado("LinhaRelatorioGerencial");
}
void TVozuECFClass::AbreCupomVinculado(const std::string&, const std::string&, const std::string&, double) {
  ErroNaoImplementado("AbreCupomVinculado");
}
void TVozuECFClass::LinhaCupomVinculado(const std::string&) { ErroNaoImplementado("LinhaCupomVinculado"); }
void TVozuECFClass::SegundaViaVinculado() { ErroNaoImplementado("SegundaViaVinculado"); }
void TVozuECFClass::ReimpressaoVinculado() { ErroNaoImplementado("ReimpressãoVinculado"); }
void TVozuECFClass::FechaRelatorio() { ErroNaoImplementado("FechaRelatorio"); }
void TVozuECFClass::CancelaImpressaoCheque() { ErroNaoImplementado("CancelaImpressaoCheque"); }
void TVozuECFClass::MudaHorarioVerao() { ErroNaoImplementado("MudaHorarioVerao"); }
// The text carries the parameter so that the message tells this overload from the one without
// arguments.
void TVozuECFClass::MudaHorarioVerao(bool) { ErroNaoImplementado("MudaHorarioVerao(EHorarioVerao: Boolean)"); }
void TVozuECFClass::MudaArredondamento(bool) { ErroNaoImplementado("MudaArredondamento"); }
void TVozuECFClass::LeituraMemoriaFiscal(TDateTime, TDateTime, bool) { ErroNaoImplementado("LeituraMemoriaFiscal"); }
void TVozuECFClass::LeituraMemoriaFiscal(int32_t, int32_t, bool) { ErroNaoImplementado("LeituraMemoriaFiscal"); }
void TVozuECFClass::LeituraMemoriaFiscalSerial(TDateTime, TDateTime, TStringList&, bool) {
  ErroNaoImplementado("LeituraMemoriaFiscalSerial");
}
void TVozuECFClass::LeituraMemoriaFiscalSerial(int32_t, int32_t, TStringList&, bool) {
  ErroNaoImplementado("LeituraMemoriaFiscalSerial");
}
void TVozuECFClass::LeituraMFDSerial(TDateTime, TDateTime, TStringList&, TVozuECFTipoDocumentoSet) {
  ErroNaoImplementado("LeituraMFDSerial");
}
void TVozuECFClass::LeituraMFDSerial(int32_t, int32_t, TStringList&, TVozuECFTipoDocumentoSet) {
  ErroNaoImplementado("LeituraMFDSerial");
}
void TVozuECFClass::EspelhoMFD_DLL(TDateTime, TDateTime, const std::string&, TVozuECFTipoDocumentoSet) {
  ErroNaoImplementado("EspelhoMFD_DLL");
}
void TVozuECFClass::EspelhoMFD_DLL(int32_t, int32_t, const std::string&, TVozuECFTipoDocumentoSet) {
  ErroNaoImplementado("EspelhoMFD_DLL");
}
void TVozuECFClass::ArquivoMFD_DLL(TDateTime, TDateTime, const std::string&, TVozuECFTipoDocumentoSet,
                                   TVozuECFFinalizaArqMFD) {
  ErroNaoImplementado("ArquivoMFD_DLL");
}
void TVozuECFClass::ArquivoMFD_DLL(int32_t, int32_t, const std::string&, TVozuECFTipoDocumentoSet,
                                   TVozuECFFinalizaArqMFD, int32_t) {
  ErroNaoImplementado("ArquivoMFD_DLL");
}
void TVozuECFClass::ArquivoMF_Binario_DLL(const std::string&) { ErroNaoImplementado("ArquivoMF_Binario_DLL"); }
void TVozuECFClass::ArquivoMFD_Binario_DLL(int32_t, const std::string&, const std::string&, const std::string&) {
  ErroNaoImplementado("ArquivoMFD_Binario_DLL");
}
void TVozuECFClass::IdentificaPAF(const std::string&, const std::string&) { ErroNaoImplementado("IdentificaPAF"); }
std::string TVozuECFClass::RetornaInfoECF(const std::string&) { ErroNaoImplementado("RetornaInfoECF"); }
bool TVozuECFClass::DecodificaTexto(const std::string&, int32_t, const std::string&, std::string&) {
  ErroNaoImplementado("DecodificaTexto");
}
void TVozuECFClass::ProgramarBitmapPromocional(int32_t, const std::string&, int32_t) {
  ErroNaoImplementado("ProgramarBitmapPromocional");
}

// ---------------------------------------------------------------- refusals of their own

void TVozuECFClass::AbreGaveta() {
  throw EVozuECFCMDInvalido(Format("A Impressora %s não manipula Gavetas", {ModeloStr}));
}
void TVozuECFClass::ImprimeCheque(const std::string&, double, const std::string&, const std::string&, TDateTime,
                                  const std::string&) {
  throw EVozuECFCMDInvalido(Format("Rotina de Impressão de Cheques não implementada para Impressora %s ", {ModeloStr}));
}
std::string TVozuECFClass::LeituraCMC7() {
  throw EVozuECFCMDInvalido(
      Format("Rotina de Leitura de CMC7 de Cheques não implementada para Impressora %s ", {ModeloStr}));
}
void TVozuECFClass::AjustaImpactoAgulhas(int32_t) {
  throw EVozuECFCMDInvalido(Format("A Impressora %s não permite ajustar o Impacto das Agulhas", {ModeloStr}));
}

// ---------------------------------------------------------------- non-fiscal mapped onto fiscal

void TVozuECFClass::SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string& MensagemRodape) {
  // By default a non-fiscal receipt is handled with the fiscal coupon's operations. The call goes
  // to the driver's own method and not to the component, as in the other mappings below.
  SubtotalizaCupom(DescontoAcrescimo, MensagemRodape);
}
void TVozuECFClass::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor,
                                             const std::string& Observacao, bool ImprimeVinculado) {
  EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado);
}
void TVozuECFClass::FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) {
  FechaCupom(Observacao, IndiceBMP);
}
void TVozuECFClass::CancelaNaoFiscal() { CancelaCupom(0); }
void TVozuECFClass::Suprimento(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                               const std::string& DescricaoFPG, int32_t IndiceBMP) {
  // Runs the same steps as Sangria; in the base the two differ only by the descriptions that the
  // caller passes.
  Sangria(Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
}
// Does nothing instead of refusing, so a caller may use it with a driver that has no such command.
void TVozuECFClass::IdentificaOperador(const std::string&) {}

// ---------------------------------------------------------------- composite operations

void TVozuECFClass::NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                                      const std::string& Obs, int32_t IndiceBMP) {
  EcfOwner& ecf = DonoObrigatorio();
  // Stands outside the try: if the receipt does not open, there is none to cancel.
  ecf.AbreNaoFiscal("", "", "");
  try {
    ecf.RegistraItemNaoFiscal(CodCNF, Valor, "");
    ecf.SubtotalizaNaoFiscal(0, "");
    // The payment has the same value as the single item, so it covers the receipt in full and the
    // closing can follow.
    ecf.EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
    ecf.FechaNaoFiscal(Obs, IndiceBMP);
  } catch (...) {
    // Cancels the half-printed receipt so that it does not stay open. A failure of the cancelling
    // itself is dropped, because the first error is the one that explains what happened, and the
    // throw below passes that one on.
    try {
      ecf.CancelaNaoFiscal();
    } catch (...) {
    }
    throw;
  }
}

void TVozuECFClass::Sangria(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                            const std::string& DescricaoFPG, int32_t IndiceBMP) {
  // Both table entries are looked up before anything is printed, so an unknown description is
  // refused without a receipt having been opened.
  TVozuECFComprovanteNaoFiscal* cnf = AchaCNFDescricao(DescricaoCNF, true, true);
  if (!cnf)
    throw EVozuECFErro(
        Format("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"%s\" ", {DescricaoCNF}));
  TVozuECFFormaPagamento* fpg = AchaFPGDescricao(DescricaoFPG, true, true, false);
  if (!fpg)
    throw EVozuECFErro(Format("Não existe nenhuma Forma de Pagamento cadastrada como: \"%s\" ", {DescricaoFPG}));
  NaoFiscalCompleto(cnf->Indice, Valor, fpg->Indice, Obs, IndiceBMP);
}

// Expects the linked coupon to be open already, prints the text Vias times and closes it. With
// Vias at 0 or less nothing is printed, but the coupon is still closed.
void TVozuECFClass::CupomVinculado(const TStringList& Relatorio, int32_t Vias) {
  EcfOwner& ecf = DonoObrigatorio();
  for (int32_t via = 1; via <= Vias; ++via) {
    FormMsgPinta(FormatOuMascara(MsgRelatorio, {"Cupom Vinculado", via}));
    ecf.LinhaCupomVinculado(Relatorio.Text());
    // Feed, cut and pause come between copies only: with 3 copies they run after the first and the
    // second, and the end of the last is left to FechaRelatorio.
    if (via < Vias) {
      // In PulaLinhas, 0 stands for the configured LinhasEntreCupons and not for no feed.
      ecf.PulaLinhas(0);
      ecf.CortaPapel(false);
      PausarRelatorio(via);
    }
  }
  FormMsgPinta("Fechando Cupom Vinculado");
  ecf.FechaRelatorio();
}

// Works like CupomVinculado, on a management report that is already open. The last parameter has
// no use here, since the index matters only when the report is opened.
void TVozuECFClass::RelatorioGerencial(const TStringList& Relatorio, int32_t Vias, int32_t) {
  EcfOwner& ecf = DonoObrigatorio();
  for (int32_t via = 1; via <= Vias; ++via) {
    FormMsgPinta(FormatOuMascara(MsgRelatorio, {"Relatório Gerencial", via}));
    ecf.LinhaRelatorioGerencial(Relatorio.Text(), 0);
    if (via < Vias) {
      ecf.PulaLinhas(0);
      ecf.CortaPapel(false);
      PausarRelatorio(via);
    }
  }
  FormMsgPinta("Fechando Relatório Gerencial");
  ecf.FechaRelatorio();
}

namespace {

// Runs a whole document with retries off and, when messages are shown,
// under one wait window whose inner commands do not open their own.
void ImprimeDocumento(TVozuECFClass& ADriver, const std::function<void()>& AImprime) {
  // ReTentar is a public setting of the driver, so its value is kept here and put back on both
  // ways out.
  const bool retentar = ADriver.ReTentar;
  ADriver.ReTentar = false;
  try {
    if (ADriver.ExibeMensagem) {
      // Switched off before the window opens, because the commands that AImprime sends run inside
      // it. It has to be true again afterwards, or later commands would show no window of their
      // own.
      ADriver.UsaFormMsg = false;
      ADriver.FormMsgDoProcedure(AImprime, 0);
    } else {
      AImprime();
    }
  } catch (...) {
    ADriver.UsaFormMsg = true;
    ADriver.ReTentar = retentar;
    throw;
  }
  ADriver.UsaFormMsg = true;
  ADriver.ReTentar = retentar;
}

}  // namespace

void TVozuECFClass::ImprimeCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                          const std::string& CodComprovanteNaoFiscal, double Valor,
                                          const TStringList& Relatorio, int32_t Vias) {
  // The opening runs before ImprimeDocumento and so still under the caller's ReTentar setting. If
  // it throws, no text is sent and the fields below keep their values.
  DonoObrigatorio().AbreCupomVinculado(COO, CodFormaPagto, CodComprovanteNaoFiscal, Valor);
  // The lambda reads the text and the copies from these fields, which ImprimeRelatorioGerencial
  // shares; each print overwrites what the one before it left there.
  fRelatorio = Relatorio;
  fVias = Vias;
  ImprimeDocumento(*this, [this] { CupomVinculado(fRelatorio, fVias); });
}

void TVozuECFClass::ImprimeRelatorioGerencial(const TStringList& Relatorio, int32_t Vias, int32_t Indice) {
  EcfOwner& ecf = DonoObrigatorio();
  // Closes a report that may have been left open. When none is open the printer may refuse, so the
  // error is ignored.
  try {
    ecf.FechaRelatorio();
  } catch (const std::exception&) {
  }
  // The waiting message is changed for the opening alone. It is put back on success and on
  // failure, otherwise later commands would go on showing this text.
  const std::string msgAguarde = MsgAguarde;
  MsgAguarde = "Abrindo Relatório Gerencial, aguarde %d seg";
  try {
    ecf.AbreRelatorioGerencial(Indice);
  } catch (...) {
    MsgAguarde = msgAguarde;
    throw;
  }
  MsgAguarde = msgAguarde;
  fRelatorio = Relatorio;
  fVias = Vias;
  fIndiceRG = Indice;
  ImprimeDocumento(*this, [this] { RelatorioGerencial(fRelatorio, fVias, fIndiceRG); });
}

void TVozuECFClass::ImprimirLinhaALinha(const std::string& Texto, const std::string& Cmd) {
  // An empty text still prints one line, made of blanks. The max keeps a negative Colunas from
  // turning into a huge size in the cast.
  const std::string texto = Texto.empty() ? std::string(static_cast<size_t>(std::max(Colunas, 0)), ' ') : Texto;
  const std::string ajustado = vero::foundation::AjustaLinhas(texto, Colunas);
  size_t inicio = 0;
  // Sends one command per line and leaves the loop only after sending the piece behind the last
  // line break: "A\nB" goes out as two commands, and a text without a break as one.
  for (;;) {
    const size_t p = ajustado.find('\n', inicio);
    const std::string linha = ajustado.substr(inicio, p == std::string::npos ? std::string::npos : p - inicio);
    // Each line is filled with blanks to the full width before it goes out, with Cmd in front of
    // it.
    EnviaComando(Cmd + vero::foundation::PadRight(linha, Colunas), 6);
    // Printers not marked as thermal get a pause of 100 ms after each line.
    if (!Termica) Dormir(100);
    // The line has already been sent, so a failed status check does not stop the rest of the text.
    try {
      EmLinha(1);
    } catch (const std::exception&) {
    }
    if (p == std::string::npos) break;
    inicio = p + 1;
  }
}

void TVozuECFClass::PulaLinhas(int32_t NumLinhas) {
  // Zero selects the configured feed. A negative number is not replaced and ends as an empty text
  // through the max below.
  if (NumLinhas == 0) NumLinhas = LinhasEntreCupons;
  LinhaRelatorioGerencial(std::string(static_cast<size_t>(std::max(NumLinhas, 0)), '\n'), 0);
}

// The base sends no cutting command: it moves the paper on by three line breaks, whatever the
// argument. Since the feed is a report line, a driver without LinhaRelatorioGerencial refuses this
// call.
void TVozuECFClass::CortaPapel(bool) { LinhaRelatorioGerencial("\n\n\n", 0); }

// Brings the printer and the tables into a known state: a report left open is closed, then rates,
// payment methods and non-fiscal receipts are loaded again. Only the closing may fail silently; an
// error while loading reaches the caller.
void TVozuECFClass::PreparaTEF() {
  EcfOwner& ecf = DonoObrigatorio();
  try {
    ecf.FechaRelatorio();
  } catch (const std::exception&) {
  }
  ecf.CarregaAliquotas();
  ecf.CarregaFormasPagamento();
  ecf.CarregaComprovantesNaoFiscais();
}

// Tries to bring the printer back to estLivre. First comes the one action that suits the current
// state, then up to three general attempts, and an exception if none of them helped. A normal
// return therefore means that the state was estLivre at the last check.
void TVozuECFClass::CorrigeEstadoErro(bool ReducaoZ) {
  switch (GetEstado()) {
    case TVozuECFEstado::estVenda:
    case TVozuECFEstado::estPagamento:
      // Errors of this first action are not caught here: they go to the caller and the general
      // attempts do not run.
      CancelaCupom(0);
      break;
    case TVozuECFEstado::estRelatorio:
      FechaRelatorio();
      break;
    case TVozuECFEstado::estBloqueada:
      // No command can lift this state before midnight, so it throws at once instead of trying the
      // steps below.
      throw EVozuECFCMDInvalido(kBloqueada);
    case TVozuECFEstado::estRequerZ:
      // A Z reduction closes the fiscal day and cannot be undone, so it is made only when the
      // caller asked for it. Without that consent the method normally ends in the exception at the
      // bottom.
      if (ReducaoZ) {
        try {
          // The parameter has the same name as the method and hides it, hence the this.
          this->ReducaoZ(Now());
        } catch (const std::exception&) {
          try {
            // An open coupon may be what blocks the reduction, so it is cancelled and the
            // reduction tried once more. A second failure is dropped here, since the check at the
            // end reports the state that remains.
            CancelaCupom(0);
            this->ReducaoZ(Now());
          } catch (const std::exception&) {
          }
        }
      }
      break;
    case TVozuECFEstado::estRequerX:
      LeituraX();
      break;
    case TVozuECFEstado::estNaoFiscal:
      CancelaNaoFiscal();
      break;
    default:
      break;
  }
  auto tenta = [](auto AFuncao) {
    try {
      AFuncao();
    } catch (const std::exception&) {
    }
  };
  // The state is read again before each attempt, so the sequence stops acting as soon as one of
  // them has freed the printer. Closing comes before cancelling, which gives a receipt that can
  // still be completed the chance to be.
  if (GetEstado() != TVozuECFEstado::estLivre) tenta([&] { FechaNaoFiscal("", 0); });
  if (GetEstado() != TVozuECFEstado::estLivre) tenta([&] { CancelaNaoFiscal(); });
  if (GetEstado() != TVozuECFEstado::estLivre) tenta([&] { FechaRelatorio(); });
  // A printer left in another state is not corrected: say so.
  const TVozuECFEstado final = GetEstado();
  if (final != TVozuECFEstado::estLivre)
    throw EVozuECFCMDInvalido(
        Format("Estado da impressora %s  é \r\n %s (não é Livre) ", {ModeloStr, EstadoToStr(final)}));
}

// Does not return false: the result is true when the printer is free, and in other states an
// exception explains why no coupon can be opened.
bool TVozuECFClass::TestaPodeAbrirCupom() {
  std::string erro;
  // Read once, so the state that is tested is also the one named in the message.
  const TVozuECFEstado estado = GetEstado();
  switch (estado) {
    case TVozuECFEstado::estNaoInicializada:
      erro = "Impressora nao foi Inicializada (Ativo = false)";
      break;
    case TVozuECFEstado::estLivre:
      break;
    case TVozuECFEstado::estVenda:
      erro = "Cupom Fiscal aberto";
      break;
    case TVozuECFEstado::estBloqueada:
      erro = kBloqueada;
      break;
    case TVozuECFEstado::estRequerZ:
      erro = "Redução Z de dia anterior não emitida.\n Imprima uma Redução Z para poder vender";
      break;
    case TVozuECFEstado::estRequerX:
      erro = Format("A impressora %s requer Leitura X todo inicio de dia.\n Imprima uma Leitura X para poder vender",
                    {ModeloStr});
      break;
    // Takes the states without a text of their own, among them payment, open report and non-fiscal
    // receipt.
    default:
      erro = Format("Estado da impressora %s  é \r\n %s (não é Livre) ", {ModeloStr, EstadoToStr(estado)});
  }
  if (!erro.empty()) throw EVozuECFCMDInvalido(erro);
  return true;
}

// Writes one file per day, from the first day to the last, through ArquivoMFD_DLL. A driver
// without that operation refuses on the first day, and an error on a later day leaves the files
// already made in place.
void TVozuECFClass::PafMf_GerarCat52(TDateTime DataInicial, TDateTime DataFinal, const std::string& DirArquivos,
                                     const std::string& NumeroSerie) {
  const std::string serie = NumeroSerie.empty() ? GetNumSerie() : NumeroSerie;
  const std::string pasta = vero::foundation::PathWithDelim(DirArquivos);
  EcfOwner& ecf = DonoObrigatorio();
  // Whole days are needed for the comparison at the end. From March 1 at 18:00 to March 3 at 08:00
  // the files are those of March 1, 2 and 3; with the time kept, March 3 at 18:00 would lie past
  // the limit and be missed.
  TDateTime dia = DateOf(DataInicial);
  // The test comes after each file: a first day after the last still gets
  // its file.
  do {
    const std::string nome = ecf.NomeArqCAT52(RFDID, serie, dia);
    // Both ends of the period are the same day, which is what limits each file to one day.
    ArquivoMFD_DLL(dia, dia, pasta + nome, DocSet(TVozuECFTipoDocumento::docTodos),
                   TVozuECFFinalizaArqMFD::finNFPTDM);
    dia = IncDay(dia, 1);
  } while (dia <= DateOf(DataFinal));
}

// ---------------------------------------------------------------- tags and code pages

std::string TVozuECFClass::TraduzirTag(const std::string&) { return ""; }

std::string TVozuECFClass::TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) {
  // Drivers thus compare tags in lower case only, however the user typed them.
  const std::string tag = LowerCase(ATag);
  // The closing tag is made from the opening one by replacing its first character: "<n>" gives
  // "</n>". The test for an empty tag is needed because substr(1) throws on an empty string.
  return TraduzirTag(tag) + Conteudo + TraduzirTag("</" + (tag.empty() ? std::string() : tag.substr(1)));
}

// Finds a tag anywhere in the text, not just at the start. The search respects case, so "<EAN13>"
// is not recognised.
bool TVozuECFClass::TemTagCodBarras(const std::string& ATexto) {
  for (const char* t : kTagsCodBarras)
    if (ATexto.find(t) != std::string::npos) return true;
  return false;
}

std::string TVozuECFClass::CodificarPaginaDeCodigoECF(const std::string& ATexto) {
  // With a page configured, the text is first brought to ANSI, the form from which TranslateString
  // converts to that page.
  if (PaginaDeCodigo != 0) return vero::foundation::TranslateString(vero::foundation::VozuStrToAnsi(ATexto), PaginaDeCodigo);
  // Without a page there is no way to know how the printer shows accented letters, so they are
  // sent without accents: "Redução" goes out as "Reducao".
  return vero::foundation::TiraAcentos(ATexto);
}

std::string TVozuECFClass::DecodificarPaginaDeCodigoECF(const std::string& ATexto) {
  std::string ansi = ATexto;
  // Runs the conversion the other way, with PaginaDeCodigo now as the source. With page 0 the text
  // goes to the last step unchanged, and accents removed when it was sent do not come back.
  if (PaginaDeCodigo != 0) ansi = vero::foundation::TranslateString(ATexto, 0, PaginaDeCodigo);
  return vero::foundation::ZaruDaziReVUV8(ansi);
}

}  // namespace vero::fiscal_printer
