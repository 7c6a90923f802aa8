/*
 * Builds the state common to all drivers and answers searches in the printer's tables. A table is
 * loaded on first use: the accessor calls the owner component's loader, or the driver's own slot
 * when there is no owner, and then expects the driver's pointer to be set. The Acha functions go
 * through these accessors, so a search can itself start a load. The pointers they return are
 * entries of the table held at that moment and must not be kept across a reload.
 */
#include "fiscal_printer/base/VozuECFClass.h"

#include <algorithm>
#include <cctype>

#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::foundation::TiraAcentos;


// ---------------------------------------------------------------- creation

TVozuECFClass::TVozuECFClass(TComponent* AOwner) : fOwner(AOwner), fUiHost(&EcfUiHostHeadless()) {
  // A cross-cast from the component to the interface. It gives null for a null AOwner as well, so
  // that case ends in the throw below.
  if (auto* dono = dynamic_cast<EcfOwner*>(AOwner)) {
    fDevice = dono->Device();
    // This runs before the body of a derived constructor, so line settings a driver makes there
    // are not undone by the reset.
    if (fDevice) fDevice->SetDefaultValues();
  } else if (dynamic_cast<EcfVirtualOwner*>(AOwner) == nullptr) {
    throw EVozuECFErro("Essa Classe deve ser instanciada por TVozuECF");
  }
  fDadosReducaoZClass = std::make_unique<TVozuECFDadosRZ>();
  fConsumidor = std::make_unique<TVozuECFConsumidor>();
  fInfoRodapeCupom = std::make_unique<TVozuECFRodape>();
  fInformacoes = std::make_unique<vero::foundation::TVozuInformacoes>();
}

TVozuECFClass::~TVozuECFClass() {
  // No exception may leave a destructor, or the program would end, so a failed shutdown is dropped
  // here.
  try {
    // By now the derived part is gone, so only the base version can run. A driver with its own
    // closing work must do it in its own destructor.
    TVozuECFClass::Desativar();
  } catch (...) {
  }
  fDevice = nullptr;
}

EcfOwner* TVozuECFClass::Dono() const { return ECFDoDriver(this); }

EcfOwner& TVozuECFClass::DonoObrigatorio() const {
  EcfOwner* d = Dono();
  if (!d) throw EVozuECFErro("VozuECF.ECFVirtual não foi atribuido");
  return *d;
}

// The owner is looked up on each call and never cached, so linking or unlinking the software
// printer takes effect at once.
EcfOwner* ECFDoDriver(const TVozuECFClass* ADriver) {
  if (!ADriver) return nullptr;
  TComponent* o = ADriver->Owner();
  if (auto* d = dynamic_cast<EcfOwner*>(o)) return d;
  if (auto* v = dynamic_cast<EcfVirtualOwner*>(o)) return v->ECF();
  return nullptr;
}

// Keeps fUiHost from ever being null, which UiHost() relies on when it dereferences it.
void TVozuECFClass::SetUiHost(EcfUiHost* AHost) { fUiHost = AHost ? AHost : &EcfUiHostHeadless(); }

void TVozuECFClass::SetAtivo(bool AValue) {
  if (AValue)
    Ativar();
  else
    Desativar();
}

void TVozuECFClass::SetAguardandoResposta(bool AValue) {
  if (AValue == fAguardandoResposta) return;
  // Stored before the event fires, so a handler that reads AguardandoResposta() sees the new
  // value.
  fAguardandoResposta = AValue;
  if (OnAguardandoRespostaChange) OnAguardandoRespostaChange(*this);
}

int32_t TVozuECFClass::TimeOut() const { return fDevice ? fDevice->TimeOut() : 0; }

void TVozuECFClass::SetTimeOut(int32_t AValue) {
  if (fDevice) fDevice->SetTimeOut(AValue);
}

std::string TVozuECFClass::GetPathDLL() const { return vero::foundation::PathWithDelim(PathDLL); }

TVozuECFConfigBarras& TVozuECFClass::GetConfigBarras() {
  EcfOwner* d = Dono();
  return d ? d->ConfigBarras() : fConfigBarrasPadrao;
}

void TVozuECFClass::SetInfoRodapeCupom(std::unique_ptr<TVozuECFRodape> AValue) {
  // A null footer is ignored and the present one stays, so InfoRodapeCupom() always has an object
  // to return.
  if (AValue) fInfoRodapeCupom = std::move(AValue);
}

// ---------------------------------------------------------------- tables

namespace {

// Loads a table through the component (so its logging and decoding apply)
// or, without one, through the driver's own slot.
template <typename L, typename Carregar>
L& ListaCarregada(std::unique_ptr<L>& ALista, EcfOwner* ADono, Carregar ACarregar, void (EcfOwner::*ADoDono)()) {
  // ALista is a reference to the driver's own pointer, so the loader called below fills it from
  // outside this function. If the loader throws before setting it, the pointer stays null and the
  // next use tries again.
  if (!ALista) {
    if (ADono)
      (ADono->*ADoDono)();
    else
      ACarregar();
    // A loader that set nothing still yields an empty list. It then counts as loaded, and no
    // further load happens until the table is dropped or loaded explicitly.
    if (!ALista) ALista = std::make_unique<L>();
  }
  return *ALista;
}

}  // namespace

TVozuECFAliquotas& TVozuECFClass::Aliquotas() {
  return ListaCarregada(fAliquotas, Dono(), [this] { CarregaAliquotas(); }, &EcfOwner::CarregaAliquotas);
}
TVozuECFTotalizadoresNaoTributados& TVozuECFClass::TotalizadoresNaoTributados() {
  return ListaCarregada(fTotalizadoresNaoTributados, Dono(), [this] { CarregaTotalizadoresNaoTributados(); },
                        &EcfOwner::CarregaTotalizadoresNaoTributados);
}
TVozuECFFormasPagamento& TVozuECFClass::FormasPagamento() {
  return ListaCarregada(fFormasPagamento, Dono(), [this] { CarregaFormasPagamento(); },
                        &EcfOwner::CarregaFormasPagamento);
}
TVozuECFRelatoriosGerenciais& TVozuECFClass::RelatoriosGerenciais() {
  return ListaCarregada(fRelatoriosGerenciais, Dono(), [this] { CarregaRelatoriosGerenciais(); },
                        &EcfOwner::CarregaRelatoriosGerenciais);
}
TVozuECFComprovantesNaoFiscais& TVozuECFClass::ComprovantesNaoFiscais() {
  return ListaCarregada(fComprovantesNaoFiscais, Dono(), [this] { CarregaComprovantesNaoFiscais(); },
                        &EcfOwner::CarregaComprovantesNaoFiscais);
}
TVozuECFUnidadesMedida& TVozuECFClass::UnidadesMedida() {
  return ListaCarregada(fUnidadesMedida, Dono(), [this] { CarregaUnidadesMedida(); },
                        &EcfOwner::CarregaUnidadesMedida);
}

// The base loaders install a new empty table, discarding the old one and whatever it held.
void TVozuECFClass::CarregaAliquotas() { fAliquotas = std::make_unique<TVozuECFAliquotas>(); }
void TVozuECFClass::CarregaFormasPagamento() { fFormasPagamento = std::make_unique<TVozuECFFormasPagamento>(); }
void TVozuECFClass::CarregaRelatoriosGerenciais() {
  fRelatoriosGerenciais = std::make_unique<TVozuECFRelatoriosGerenciais>();
}
void TVozuECFClass::CarregaComprovantesNaoFiscais() {
  fComprovantesNaoFiscais = std::make_unique<TVozuECFComprovantesNaoFiscais>();
}
void TVozuECFClass::CarregaUnidadesMedida() { fUnidadesMedida = std::make_unique<TVozuECFUnidadesMedida>(); }

void TVozuECFClass::CarregaTotalizadoresNaoTributados() {
  // Filled locally and moved into place at the end, so an exception half-way leaves the previous
  // table untouched.
  auto lista = std::make_unique<TVozuECFTotalizadoresNaoTributados>();
  auto novo = [&](const char* AIndice, char ATipo) {
    auto* t = lista->New();
    t->Indice = AIndice;
    t->SetTipo(ATipo);
  };
  novo("F1", 'T');
  novo("I1", 'T');
  novo("N1", 'T');
  if (MFD) {
    novo("FS1", 'S');
    novo("IS1", 'S');
    novo("NS1", 'S');
  }
  fTotalizadoresNaoTributados = std::move(lista);
}

void TVozuECFClass::LerTotaisTotalizadoresNaoTributados() {
  auto& lista = TotalizadoresNaoTributados();
  // An entry with some other Indice keeps the Total it had.
  for (auto* t : lista) {
    if (t->Indice == "F1")
      t->Total = GetTotalSubstituicaoTributaria();
    else if (t->Indice == "I1")
      t->Total = GetTotalIsencao();
    else if (t->Indice == "N1")
      t->Total = GetTotalNaoTributado();
    else if (t->Indice == "FS1")
      t->Total = GetTotalSubstituicaoTributariaISSQN();
    else if (t->Indice == "IS1")
      t->Total = GetTotalIsencaoISSQN();
    else if (t->Indice == "NS1")
      t->Total = GetTotalNaoTributadoISSQN();
  }
}

double TVozuECFClass::SomaTotalizadoresNaoTributados(const std::string& APrefixo) {
  const std::string prefixo = UpperCase(APrefixo);
  double soma = 0;
  for (const auto* t : TotalizadoresNaoTributados()) {
    const std::string idx = UpperCase(t->Indice);
    // The prefix must be followed by a digit from 1 to 9. With "F", F1 and F2 count but FS1 does
    // not, since S is no digit; totals of 10.00 and 5.50 give 15.50. The stored totals are summed
    // as they are, without reading the printer again.
    if (idx.size() > prefixo.size() && idx.compare(0, prefixo.size(), prefixo) == 0) {
      const char c = idx[prefixo.size()];
      if (c >= '1' && c <= '9') soma += t->Total;
    }
  }
  return ArredondarECF(soma, 2);
}

TVozuECFAliquota* TVozuECFClass::AchaICMSAliquota(double AAliquota, char Tipo) {
  // A Tipo other than T or S turns into a blank, which matches both kinds.
  if (Tipo != 'T' && Tipo != 'S') Tipo = ' ';
  // Both sides are brought to two places, so a computed 18.000001 still equals a stored 18.00.
  const double procurada = ArredondarECF(AAliquota, 2);
  for (auto* a : Aliquotas())
    if (ArredondarECF(a->Aliquota, 2) == procurada && (Tipo == ' ' || Tipo == a->Tipo())) return a;
  return nullptr;
}

TVozuECFAliquota* TVozuECFClass::AchaICMSAliquota(std::string& AAliquota) {
  Aliquotas();
  if (AAliquota.empty()) return nullptr;
  const std::string original = AAliquota;
  // The totalizer number: one digit, 1 when absent, limited to 1..3.
  auto numero = [&](size_t APos) {
    int n = 1;
    // "F" gives 1, "F2" gives 2, "F0" is raised to 1 and "F7" lowered to 3. The cast is needed
    // because isdigit is undefined for negative char values.
    if (APos < AAliquota.size() && std::isdigit(static_cast<unsigned char>(AAliquota[APos])))
      n = AAliquota[APos] - '0';
    return std::to_string(std::clamp(n, 1, 3));
  };
  auto totalizador = [&](const std::string& ACodigo) -> TVozuECFAliquota* {
    AAliquota = ACodigo;
    // The code must exist in the loaded table: with the base table and MFD false, "FS" becomes FS1
    // and raises.
    if (!AchaTotalizadorNaoTributadoIndice(AAliquota))
      throw EVozuECFCMDInvalido("Aliquota inválida: " + AAliquota);
    return nullptr;
  };
  auto porIndice = [&](const std::string& AIndice) {
    TVozuECFAliquota* a = AchaICMSIndice(AIndice);
    if (a) AAliquota = a->Indice;
    return a;
  };

  const char c = AAliquota[0];
  const char c2 = AAliquota.size() > 1 ? AAliquota[1] : '\0';
  if (c == 'F' || c == 'I' || c == 'N') {
    if (c2 == 'S') return totalizador(AAliquota.substr(0, 2) + numero(2));
    return totalizador(std::string(1, c) + numero(1));
  }
  if (c == 'S') {
    // The letters may come in either order: "SI2" is rewritten to "IS2" before the search.
    if (c2 == 'I' || c2 == 'N' || c2 == 'F') return totalizador(std::string(1, c2) + "S" + numero(2));
    // After a leading S or T the rest is taken as an index, not a rate: "S03" looks for index 03.
    // The kind of the entry found is not compared with the letter.
    return porIndice(AAliquota.substr(1));
  }
  if (c == 'T') return porIndice(AAliquota.substr(1));

  std::string texto = AAliquota;
  char tipo = ' ';
  // A letter at the end narrows a rate value: "5S" looks for 5.00 among the S entries only.
  if (texto.back() == 'T' || texto.back() == 'S') {
    tipo = texto.back();
    texto.pop_back();
  }
  TVozuECFAliquota* a = nullptr;
  try {
    a = AchaICMSAliquota(vero::foundation::TextoParaFloat(texto), tipo);
  } catch (const EConvertError&) {
    a = nullptr;
  }
  if (!a) throw EVozuECFCMDInvalido("Aliquota não encontrada: " + original);
  AAliquota = a->Indice;
  return a;
}

// Ignores case, unlike the plain index search the other tables use.
TVozuECFAliquota* TVozuECFClass::AchaICMSIndice(const std::string& AIndice) {
  const std::string procurado = UpperCase(AIndice);
  for (auto* a : Aliquotas())
    if (UpperCase(a->Indice) == procurado) return a;
  return nullptr;
}

TVozuECFTotalizadorNaoTributado* TVozuECFClass::AchaTotalizadorNaoTributadoIndice(const std::string& Indice) {
  const std::string procurado = UpperCase(Indice);
  for (auto* t : TotalizadoresNaoTributados())
    if (UpperCase(t->Indice) == procurado) return t;
  return nullptr;
}

namespace {

// An exact, case-sensitive match where the first entry wins. The decltype only names the entry
// pointer type and is not evaluated, so an empty list is fine.
template <typename L>
auto AchaPorIndice(L& ALista, const std::string& AIndice) -> decltype(ALista[0]) {
  for (auto* e : ALista)
    if (e->Indice == AIndice) return e;
  return nullptr;
}

template <typename L>
auto AchaPorDescricao(L& ALista, const std::string& ADescricao, bool BuscaExata, bool IgnorarCase,
                      bool IgnorarAcentos) -> decltype(ALista[0]) {
  auto prepara = [&](const std::string& s) {
    std::string r = TrimRight(s);
    if (IgnorarAcentos) r = TiraAcentos(r);
    if (IgnorarCase) r = UpperCase(r);
    return r;
  };
  const std::string procurada = prepara(ADescricao);
  for (auto* e : ALista) {
    std::string d = prepara(e->Descricao);
    // Without BuscaExata the entry is cut to the length sought, so "DIN" finds "DINHEIRO", but
    // "DINHEIRO" does not find an entry "DIN". An empty text therefore matches the first entry.
    if (!BuscaExata && d.size() > procurada.size()) d.resize(procurada.size());
    if (d == procurada) return e;
  }
  return nullptr;
}

}  // namespace

TVozuECFFormaPagamento* TVozuECFClass::AchaFPGDescricao(const std::string& Descricao, bool BuscaExata,
                                                        bool IgnorarCase, bool IgnorarAcentos) {
  return AchaPorDescricao(FormasPagamento(), Descricao, BuscaExata, IgnorarCase, IgnorarAcentos);
}
TVozuECFFormaPagamento* TVozuECFClass::AchaFPGIndice(const std::string& Indice) {
  return AchaPorIndice(FormasPagamento(), Indice);
}
TVozuECFRelatorioGerencial* TVozuECFClass::AchaRGDescricao(const std::string& Descricao, bool BuscaExata,
                                                           bool IgnorarCase) {
  return AchaPorDescricao(RelatoriosGerenciais(), Descricao, BuscaExata, IgnorarCase, false);
}
TVozuECFRelatorioGerencial* TVozuECFClass::AchaRGIndice(const std::string& Indice) {
  return AchaPorIndice(RelatoriosGerenciais(), Indice);
}
TVozuECFComprovanteNaoFiscal* TVozuECFClass::AchaCNFDescricao(const std::string& Descricao, bool BuscaExata,
                                                              bool IgnorarCase) {
  return AchaPorDescricao(ComprovantesNaoFiscais(), Descricao, BuscaExata, IgnorarCase, false);
}
TVozuECFComprovanteNaoFiscal* TVozuECFClass::AchaCNFIndice(const std::string& Indice) {
  return AchaPorIndice(ComprovantesNaoFiscais(), Indice);
}
TVozuECFComprovanteNaoFiscal* TVozuECFClass::AchaCNFFormaPagamento(const std::string& CodFPG) {
  for (auto* c : ComprovantesNaoFiscais())
    if (c->FormaPagamento == CodFPG) return c;
  return nullptr;
}
TVozuECFUnidadeMedida* TVozuECFClass::AchaUMDescricao(const std::string& Descricao) {
  // Trims both ends and compares whole texts, so " kg" finds "KG " but "K" does not.
  const std::string procurada = UpperCase(Trim(Descricao));
  for (auto* u : UnidadesMedida())
    if (UpperCase(Trim(u->Descricao)) == procurada) return u;
  return nullptr;
}
TVozuECFUnidadeMedida* TVozuECFClass::AchaUMIndice(const std::string& Indice) {
  return AchaPorIndice(UnidadesMedida(), Indice);
}

}  // namespace vero::fiscal_printer
