// The software printer's state: creation, activation, the state machine,
// the getters and the memory file.

#include "fiscal_printer/virtual/VozuECFVirtualClass.h"

#include <type_traits>
#include <vector>

#include "fiscal_printer/base/VozuECFTipos.h"
#include "fiscal_printer/virtual/VozuECFVirtual.h"
#include "fiscal_printer/virtual/VozuECFVirtualTexto.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace virtual_;
using vero::foundation::Poem_Zeros;

namespace {

const char* const kFim = "*FIM*";
const char* const kVariaveis = "Variaveis";

// The integer fields kept in "Variaveis", in the order they are written.
struct CampoInteiro {
  const char* chave;
  int32_t TVozuECFVirtualClass::*campo;
};
struct CampoValor {
  const char* chave;
  double TVozuECFVirtualClass::*campo;
};

using V = TVozuECFVirtualClass;
// "Estado" comes first and "DiaMovimento"/"HorarioVerao" sit among these;
// ClasstoINI writes the three groups in the file's order.
constexpr CampoInteiro kContadoresIniciais[] = {
    {"NumCupom", &V::NumCupom}, {"NumGNF", &V::NumGNF}, {"NumGRG", &V::NumGRG},
    {"NumCDC", &V::NumCDC},     {"NumCER", &V::NumCER},
};
constexpr CampoValor kTotaisIniciais[] = {{"GrandeTotal", &V::GrandeTotal}, {"VendaBruta", &V::VendaBruta}};
constexpr CampoInteiro kContadoresMeio[] = {{"NumCCF", &V::NumCCF}};
constexpr CampoInteiro kContadoresDia[] = {
    {"ReducoesZ", &V::ReducoesZ}, {"LeiturasX", &V::LeiturasX},          {"COOInicial", &V::COOInicial},
    {"COOFinal", &V::COOFinal},   {"CuponsCancelados", &V::CuponsCancelados},
};
struct CampoMisto {
  const char* chave;
  int32_t V::*inteiro;
  double V::*valor;
};
constexpr CampoMisto kCancelamentos[] = {
    {"CuponsCanceladosTotal", nullptr, &V::CuponsCanceladosTotal},
    {"CuponsCanceladosTotalISSQN", nullptr, &V::CuponsCanceladosTotalISSQN},
    {"CNFCancelados", &V::CNFCancelados, nullptr},
    {"CNFCanceladosTotal", nullptr, &V::CNFCanceladosTotal},
    {"CuponsCanceladosEmAberto", &V::CuponsCanceladosEmAberto, nullptr},
    {"CuponsCanceladosEmAbertoTotal", nullptr, &V::CuponsCanceladosEmAbertoTotal},
    {"CuponsCanceladosEmAbertoTotalISSQN", nullptr, &V::CuponsCanceladosEmAbertoTotalISSQN},
    {"TotalDescontos", nullptr, &V::TotalDescontos},
    {"TotalAcrescimos", nullptr, &V::TotalAcrescimos},
    {"TotalDescontosISSQN", nullptr, &V::TotalDescontosISSQN},
    {"TotalAcrescimosISSQN", nullptr, &V::TotalAcrescimosISSQN},
};

void LerInteiro(const TCustomIniFile& AIni, const char* AChave, int32_t& ACampo) {
  ACampo = AIni.ReadInteger(kVariaveis, AChave, ACampo);
}
void LerValor(const TCustomIniFile& AIni, const char* AChave, double& ACampo) {
  double v = 0;
  if (TentaTextoNumero(AIni.ReadString(kVariaveis, AChave, ""), v)) ACampo = v;
}

// Reads a table section from "00" up to its first absent key.
template <typename Novo>
void LerTabela(const TCustomIniFile& AIni, const char* ASecao, Novo ANovo) {
  for (int i = 0;; ++i) {
    const std::string v = AIni.ReadString(ASecao, ChaveINI(i, 2), kFim);
    if (v == kFim) break;
    ANovo()->SetAsString(v);
  }
}

template <typename L>
void GravarTabela(TCustomIniFile& AIni, const char* ASecao, const L& ALista) {
  for (int i = 0; i < ALista.Count(); ++i) AIni.WriteString(ASecao, ChaveINI(i, 2), ALista[i]->GetAsString());
}

double Arredonda2(double AValor) { return ArredondarECF(AValor, 2); }

}  // namespace

// ---------------------------------------------------------------- creation

TVozuECFVirtualClass::TVozuECFVirtualClass(TVozuECFVirtual* AOwner)
    : TVozuECFClass(AOwner), fComponente(AOwner), fCupom(std::make_unique<TVozuECFVirtualClassCupom>(this)) {
  IdentificaConsumidorRodape = true;
  MaxLinhasObservacao = 0;
  ArredondaItemMFD = true;
  ModeloStr = "ECFVirtual";
  Operador.clear();
  DiaMovimento = Now();
}

TVozuECFVirtualClass::~TVozuECFVirtualClass() = default;

TDateTime TVozuECFVirtualClass::Agora() const { return Now(); }

double TVozuECFVirtualClass::ArredondaValor(double AValor) const {
  // ArredondarECF is the ABNT rule (a tie to the even neighbour), decided
  // on the decimal value so 1.015 is a tie and not 1.01499...
  return ArredondaItemMFD ? ArredondarECF(AValor, 2) : vero::foundation::TruncarDecimais(AValor, 2);
}

// ---------------------------------------------------------------- activation and state

void TVozuECFVirtualClass::Ativar() {
  if (Ativo()) return;
  if (!fComponente) {
    TVozuECFClass::Ativar();
  } else {
    const std::string linha(80, '-');
    GravaLog("\r\n" + linha + "\r\n" + "ATIVAR - " + FormatDateTime("dd/mm/yy hh:nn:ss:zzz", Now()) +
             " - Modelo: " + ModeloStr + "\r\n" + linha + "\r\n");
    // The software printer opens no port, even when the component lent it
    // one: the base activates without a device.
    vero::devices::TVozuDevice* dispositivo = Device();
    SetDevice(nullptr);
    try {
      TVozuECFClass::Ativar();
    } catch (...) {
      SetDevice(dispositivo);
      throw;
    }
    SetDevice(dispositivo);
  }
  try {
    LeArqINI();
    AtivarVirtual();
  } catch (...) {
    Desativar();
    throw;
  }
}

void TVozuECFVirtualClass::SetEstadoECFVirtual(TVozuECFEstado ANovo) {
  GravaLog("SetEstadoECFVirtual: " + EstadoToStr(ANovo));
  TVozuECFEstado final = ANovo;
  if (QuandoMudarEstado) {
    QuandoMudarEstado(Estado(), final);
    if (final != ANovo) GravaLog("         Modificado: " + EstadoToStr(final));
  }
  SetEstado(final);
}

TVozuECFEstado TVozuECFVirtualClass::GetEstado() {
  if (!Ativo()) return TVozuECFEstado::estNaoInicializada;
  const TVozuECFEstado antes = Estado();
  if (static_cast<int>(antes) >= static_cast<int>(TVozuECFEstado::estLivre) &&
      DateOf(Agora()) > DateOf(DiaMovimento)) {
    if (antes == TVozuECFEstado::estLivre)
      SetEstadoECFVirtual(TVozuECFEstado::estRequerZ);
    else if (antes == TVozuECFEstado::estBloqueada)
      SetEstadoECFVirtual(TVozuECFEstado::estRequerX);
  }
  if (Estado() == TVozuECFEstado::estNaoInicializada || Estado() == TVozuECFEstado::estDesconhecido)
    SetEstadoECFVirtual(TVozuECFEstado::estLivre);
  GetEstadoVirtual();
  if (Estado() != antes) GravaArqINI();
  GravaLog("GetEstado " + EstadoToStr(Estado()));
  return Estado();
}

// ---------------------------------------------------------------- getters

void TVozuECFVirtualClass::LogValor(const std::string& ANome, const std::string& AValor) {
  GravaLog(ANome + ": " + AValor);
}

#define VOZU_GETTER_TEXTO(Nome, Expr)        \
  std::string TVozuECFVirtualClass::Nome() { \
    std::string r = (Expr);                  \
    LogValor(#Nome, r);                      \
    return r;                                \
  }
#define VOZU_GETTER_VALOR(Nome, Expr)   \
  double TVozuECFVirtualClass::Nome() { \
    const double r = Arredonda2(Expr);  \
    LogValor(#Nome, FloatToStr(r));     \
    return r;                           \
  }
#define VOZU_GETTER_DATA(Nome, Expr)       \
  TDateTime TVozuECFVirtualClass::Nome() { \
    const TDateTime r = (Expr);            \
    LogValor(#Nome, DateTimeToStr(r));     \
    return r;                              \
  }

VOZU_GETTER_TEXTO(GetNumCupom, Poem_Zeros(NumCupom, 6))
VOZU_GETTER_TEXTO(GetNumGNF, Poem_Zeros(NumGNF, 6))
VOZU_GETTER_TEXTO(GetNumGRG, Poem_Zeros(NumGRG, 6))
VOZU_GETTER_TEXTO(GetNumCDC, Poem_Zeros(NumCDC, 6))
VOZU_GETTER_TEXTO(GetNumCCF, Poem_Zeros(NumCCF, 6))
VOZU_GETTER_TEXTO(GetNumCOOInicial, Poem_Zeros(COOInicial, 6))
VOZU_GETTER_TEXTO(GetNumCRZ, Poem_Zeros(ReducoesZ, 6))
VOZU_GETTER_TEXTO(GetNumCFC, Poem_Zeros(CuponsCancelados + CuponsCanceladosEmAberto, 6))
VOZU_GETTER_TEXTO(GetNumGNFC, Poem_Zeros(CNFCancelados, 6))
VOZU_GETTER_TEXTO(GetNumECF, Poem_Zeros(NumECF, 3))
VOZU_GETTER_TEXTO(GetNumCRO, Poem_Zeros(NumCRO, 3))
VOZU_GETTER_TEXTO(GetNumReducoesZRestantes, std::string("9999"))
VOZU_GETTER_TEXTO(GetUsuarioAtual, std::string("0001"))
VOZU_GETTER_TEXTO(GetSubModeloECF, std::string("Virtual"))
VOZU_GETTER_TEXTO(GetNumVersao, std::string("0.9.0a"))
VOZU_GETTER_TEXTO(GetNumSerie, NumSerie)
VOZU_GETTER_TEXTO(GetCNPJ, CNPJ)
VOZU_GETTER_TEXTO(GetIE, IE)
VOZU_GETTER_TEXTO(GetIM, IM)
VOZU_GETTER_TEXTO(GetPAF, PAF)
VOZU_GETTER_DATA(GetDataHora, Agora())
VOZU_GETTER_DATA(GetDataHoraSB, EncodeDateTime(2013, 12, 30, 11, 12, 0, 0))
VOZU_GETTER_DATA(GetDataMovimento, DiaMovimento)
VOZU_GETTER_VALOR(GetGrandeTotal, GrandeTotal)
VOZU_GETTER_VALOR(GetVendaBruta, VendaBruta)
VOZU_GETTER_VALOR(GetTotalAcrescimos, TotalAcrescimos)
VOZU_GETTER_VALOR(GetTotalDescontos, TotalDescontos)
VOZU_GETTER_VALOR(GetTotalAcrescimosISSQN, TotalAcrescimosISSQN)
VOZU_GETTER_VALOR(GetTotalDescontosISSQN, TotalDescontosISSQN)
VOZU_GETTER_VALOR(GetTotalCancelamentos, CuponsCanceladosTotal)
VOZU_GETTER_VALOR(GetTotalCancelamentosISSQN, CuponsCanceladosTotalISSQN)
VOZU_GETTER_VALOR(GetTotalCancelamentosEmAberto, CuponsCanceladosEmAbertoTotal)
VOZU_GETTER_VALOR(GetTotalCancelamentosEmAbertoISSQN, CuponsCanceladosEmAbertoTotalISSQN)
VOZU_GETTER_VALOR(GetTotalCancelamentosOPNF, CNFCanceladosTotal)
VOZU_GETTER_VALOR(GetTotalSubstituicaoTributaria, Aliquotas().Count() > 0 ? Aliquotas()[0]->Total : 0.0)
VOZU_GETTER_VALOR(GetTotalIsencao, Aliquotas().Count() > 1 ? Aliquotas()[1]->Total : 0.0)
VOZU_GETTER_VALOR(GetTotalNaoTributado, Aliquotas().Count() > 2 ? Aliquotas()[2]->Total : 0.0)
VOZU_GETTER_VALOR(GetTotalSubstituicaoTributariaISSQN, Aliquotas().Count() > 3 ? Aliquotas()[3]->Total : 0.0)
VOZU_GETTER_VALOR(GetTotalIsencaoISSQN, Aliquotas().Count() > 4 ? Aliquotas()[4]->Total : 0.0)
VOZU_GETTER_VALOR(GetTotalNaoTributadoISSQN, Aliquotas().Count() > 5 ? Aliquotas()[5]->Total : 0.0)
VOZU_GETTER_VALOR(GetSubTotal, static_cast<double>(fCupom->SubTotalGeral()) / 10000.0)
VOZU_GETTER_VALOR(GetTotalPago, static_cast<double>(fCupom->TotalPago()) / 10000.0)

#undef VOZU_GETTER_TEXTO
#undef VOZU_GETTER_VALOR
#undef VOZU_GETTER_DATA

int32_t TVozuECFVirtualClass::GetNumUltimoItem() {
  const int32_t n = fCupom->Itens().Count();
  LogValor("GetNumUltimoItem", IntToStr(n));
  return n;
}

bool TVozuECFVirtualClass::GetArredonda() {
  LogValor("GetArredonda", BoolToStr(ArredondaItemMFD, true));
  return ArredondaItemMFD;
}

bool TVozuECFVirtualClass::GetHorarioVerao() {
  LogValor("GetHorarioVerao", BoolToStr(HorarioVerao, true));
  return HorarioVerao;
}

// ---------------------------------------------------------------- memory file

std::string TVozuECFVirtualClass::CalculaNomeArqINI() {
  return vero::foundation::ApplicationPath() + "zarpecf" + GetNumECF() + ".ini";
}

void TVozuECFVirtualClass::LeArqINI() {
  GravaLog("LeArqINI");
  if (NomeArqINI.empty()) NomeArqINI = CalculaNomeArqINI();
  TStringList linhas;
  bool tratado = false;
  if (QuandoLerArqINI) QuandoLerArqINI(linhas, tratado);
  if (!tratado) LeArqINIVirtual(linhas);
  INItoClass(linhas);
}

void TVozuECFVirtualClass::GravaArqINI() {
  GravaLog("GravaArqINI");
  if (NomeArqINI.empty()) NomeArqINI = CalculaNomeArqINI();
  TStringList linhas;
  ClasstoINI(linhas);
  bool tratado = false;
  if (QuandoGravarArqINI) QuandoGravarArqINI(linhas, tratado);
  if (!tratado) GravaArqINIVirtual(linhas);
}

void TVozuECFVirtualClass::LeArqINIVirtual(TStringList& ConteudoINI) {
  if (!FileExists(NomeArqINI)) CriarMemoriaInicial();
  ConteudoINI.LoadFromFile(NomeArqINI);
}

void TVozuECFVirtualClass::GravaArqINIVirtual(TStringList& ConteudoINI) {
  // A new file renamed over the old one: a failed or interrupted write
  // leaves the last memory whole.
  ReplaceFile(NomeArqINI, ConteudoINI.Text());
}

void TVozuECFVirtualClass::INItoClass(TStringList& ConteudoINI) {
  GravaLog("INItoClass");
  TMemIniFile ini;
  ini.SetStrings(ConteudoINI);

  const int estado = ini.ReadInteger(kVariaveis, "Estado", static_cast<int>(Estado()));
  if (estado >= static_cast<int>(TVozuECFEstado::estNaoInicializada) &&
      estado <= static_cast<int>(TVozuECFEstado::estNaoFiscal))
    SetEstado(static_cast<TVozuECFEstado>(estado));
  for (const auto& c : kContadoresIniciais) LerInteiro(ini, c.chave, this->*c.campo);
  for (const auto& c : kTotaisIniciais) LerValor(ini, c.chave, this->*c.campo);
  for (const auto& c : kContadoresMeio) LerInteiro(ini, c.chave, this->*c.campo);
  TDateTime dia = 0;
  if (TryStrToDate(ini.ReadString(kVariaveis, "DiaMovimento", ""), dia)) DiaMovimento = dia;
  HorarioVerao = ini.ReadBool(kVariaveis, "HorarioVerao", HorarioVerao);
  for (const auto& c : kContadoresDia) LerInteiro(ini, c.chave, this->*c.campo);
  for (const auto& c : kCancelamentos) {
    if (c.inteiro)
      LerInteiro(ini, c.chave, this->*c.inteiro);
    else
      LerValor(ini, c.chave, this->*c.valor);
  }
  Operador = ini.ReadString(kVariaveis, "Operador", Operador);
  PAF = ini.ReadString(kVariaveis, "PAF", PAF);
  NumSerie = ini.ReadString(kVariaveis, "NumSerie", NumSerie);

  // The base's loaders give new, empty tables.
  TVozuECFClass::CarregaAliquotas();
  LerTabela(ini, "Aliquotas", [this] { return Aliquotas().New(); });
  TVozuECFClass::CarregaFormasPagamento();
  LerTabela(ini, "Formas_Pagamento", [this] { return FormasPagamento().New(); });
  TVozuECFClass::CarregaRelatoriosGerenciais();
  LerTabela(ini, "Relatorios_Gerenciais", [this] { return RelatoriosGerenciais().New(); });
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  LerTabela(ini, "Comprovantes_nao_Fiscais", [this] { return ComprovantesNaoFiscais().New(); });

  fCupom->LerINI(ini);
}

void TVozuECFVirtualClass::ClasstoINI(TStringList& ConteudoINI) {
  GravaLog("ClasstoINI");
  TMemIniFile ini;
  auto inteiro = [&](const char* AChave, int32_t AValor) { ini.WriteInteger(kVariaveis, AChave, AValor); };
  auto valor = [&](const char* AChave, double AValor) { ini.WriteString(kVariaveis, AChave, NumeroTexto(AValor)); };

  inteiro("Estado", static_cast<int32_t>(Estado()));
  for (const auto& c : kContadoresIniciais) inteiro(c.chave, this->*c.campo);
  for (const auto& c : kTotaisIniciais) valor(c.chave, this->*c.campo);
  for (const auto& c : kContadoresMeio) inteiro(c.chave, this->*c.campo);
  ini.WriteString(kVariaveis, "DiaMovimento", DateToStr(DiaMovimento));
  ini.WriteBool(kVariaveis, "HorarioVerao", HorarioVerao);
  for (const auto& c : kContadoresDia) inteiro(c.chave, this->*c.campo);
  for (const auto& c : kCancelamentos) {
    if (c.inteiro)
      inteiro(c.chave, this->*c.inteiro);
    else
      valor(c.chave, this->*c.valor);
  }
  ini.WriteString(kVariaveis, "Operador", Operador);
  ini.WriteString(kVariaveis, "PAF", PAF);
  // Kept so the printer's identity survives a restart.
  // Quoted: the INI trims values, and the serial number ends in a blank.
  ini.WriteString(kVariaveis, "NumSerie", "\"" + NumSerie + "\"");

  fCupom->GravarINI(ini);

  if (TemFormasPagamento()) GravarTabela(ini, "Formas_Pagamento", FormasPagamento());
  if (TemRelatoriosGerenciais()) GravarTabela(ini, "Relatorios_Gerenciais", RelatoriosGerenciais());
  if (TemComprovantesNaoFiscais()) GravarTabela(ini, "Comprovantes_nao_Fiscais", ComprovantesNaoFiscais());
  if (TemAliquotas()) GravarTabela(ini, "Aliquotas", Aliquotas());

  ConteudoINI.Clear();
  ini.GetStrings(ConteudoINI);
}

namespace {

void NovosNaoTributados(TVozuECFAliquotas& ALista) {
  static constexpr struct {
    const char* indice;
    char tipo;
  } kNaoTributados[] = {{"F1", 'T'}, {"I1", 'T'}, {"N1", 'T'}, {"FS1", 'S'}, {"IS1", 'S'}, {"NS1", 'S'}};
  for (const auto& n : kNaoTributados) {
    auto* a = ALista.New();
    a->Indice = n.indice;
    a->Aliquota = 0;
    a->SetTipo(n.tipo);
  }
}

void NovasFormasIniciais(TVozuECFFormasPagamento& ALista) {
  auto* troco = ALista.New();
  troco->Indice = "00";
  troco->Descricao = "TROCO";
  troco->PermiteVinculado = false;
  auto* dinheiro = ALista.New();
  dinheiro->Indice = "01";
  dinheiro->Descricao = "DINHEIRO";
  dinheiro->PermiteVinculado = false;
}

// Copies of a table's entries, kept while the table is rebuilt.
template <typename L>
auto Copias(const L& ALista) {
  using T = std::remove_pointer_t<decltype(ALista[0])>;
  std::vector<std::unique_ptr<T>> copias;
  for (const auto* e : ALista) {
    copias.push_back(std::make_unique<T>());
    copias.back()->Assign(*e);
  }
  return copias;
}

}  // namespace

void TVozuECFVirtualClass::CriarMemoriaInicial() {
  GravaLog("CriarMemoriaInicial");
  if (NumSerie.empty()) {
    try {
      NumSerie = "VOZU01NF" + FormatDateTime("ddmmyyhhnnss", Agora()) + " ";
    } catch (...) {
    }
  }
  TVozuECFClass::CarregaAliquotas();
  NovosNaoTributados(Aliquotas());
  TVozuECFClass::CarregaFormasPagamento();
  NovasFormasIniciais(FormasPagamento());
  TVozuECFClass::CarregaRelatoriosGerenciais();
  auto* rg = RelatoriosGerenciais().New();
  rg->Indice = "01";
  rg->Descricao = "DIVERSOS";
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  auto* sangria = ComprovantesNaoFiscais().New();
  sangria->Indice = "01";
  sangria->Descricao = "SANGRIA";
  auto* suprimento = ComprovantesNaoFiscais().New();
  suprimento->Indice = "02";
  suprimento->Descricao = "SUPRIMENTO";
  GravaArqINI();
}

void TVozuECFVirtualClass::AtivarVirtual() {
  MFD = true;

  auto& aliquotas = Aliquotas();
  const bool convencaoAliquotas = aliquotas.Count() >= 6 && aliquotas[3]->Indice == "FS1" &&
                                  aliquotas[4]->Indice == "IS1" && aliquotas[5]->Indice == "NS1";
  if (!convencaoAliquotas) {
    const auto antigas = Copias(aliquotas);
    TVozuECFClass::CarregaAliquotas();
    auto& novas = Aliquotas();
    NovosNaoTributados(novas);
    for (size_t i = 0; i < 3 && i < antigas.size(); ++i) novas[static_cast<int>(i)]->Total = antigas[i]->Total;
    for (size_t i = 3; i < antigas.size(); ++i) {
      auto* a = novas.New();
      const uint8_t seq = a->Sequencia;
      a->Assign(*antigas[i]);
      a->Sequencia = seq;
      a->Indice = ChaveINI(novas.Count(), 2);
    }
    GravaArqINI();
  }

  auto& formas = FormasPagamento();
  if (!(formas.Count() >= 2 && formas[0]->Indice == "00")) {
    const auto antigas = Copias(formas);
    TVozuECFClass::CarregaFormasPagamento();
    auto& novas = FormasPagamento();
    NovasFormasIniciais(novas);
    if (!antigas.empty()) novas[1]->Total = antigas[0]->Total;
    for (size_t i = 1; i < antigas.size(); ++i) novas.New()->Assign(*antigas[i]);
    GravaArqINI();
  }
}

}  // namespace vero::fiscal_printer
