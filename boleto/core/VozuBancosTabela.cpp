/*
 * Turns one list of bank types into both the declarations of the creator functions and a
 * compile-time table, then answers lookups from that table. InfoTipoCobranca uses the type's
 * ordinal as the index, and CriarBancoClass takes the row it returns and either calls the creator
 * stored there or builds the base class. No search is done, so the result depends on the rows
 * standing in enumeration order, which the static_assert checks during the build. The table is
 * constant, so it needs no set-up before the first call.
 */
#include "boleto/core/VozuBanco.h"

#include <array>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

// The bank switch: one row per type, in the enumeration's order, naming the
// class the type selects and, once the layout is built, the function in its
// bank's unit that creates it. A type without a layout gets the base class,
// which answers as "no bank" (number 0). A new bank is its unit and one row.
#define VERO_BANCOS(BANCO, SEM_LAYOUT) \
  SEM_LAYOUT(cobNenhum, "TVozuBancoClass") \
  BANCO(cobBancoDoBrasil, "TVozuBancoBrasil", CriarBancoBrasil) \
  BANCO(cobBancoDoBrasilAPI, "TVozuBancoBrasil", CriarBancoBrasil) \
  BANCO(cobBancoDoBrasilWS, "TVozuBancoBrasil", CriarBancoBrasil) \
  BANCO(cobSantander, "TVozuBancoSantander", CriarBancoSantander) \
  BANCO(cobCaixaEconomica, "TVozuCaixaEconomica", CriarBancoCaixa) \
  BANCO(cobCaixaSicob, "TVozuCaixaEconomicaSICOB", CriarBancoCaixaSICOB) \
  BANCO(cobBradesco, "TVozuBancoBradesco", CriarBancoBradesco) \
  BANCO(cobItau, "TVozuBancoItau", CriarBancoItau) \
  BANCO(cobBancoMercantil, "TVozuBancoMercantil", CriarBancoMercantil) \
  BANCO(cobSicred, "TVozuBancoSicredi", CriarBancoSicredi) \
  BANCO(cobBancoob, "TVozuBancoSicoob", CriarBancoSicoob) \
  BANCO(cobBancoSicoob, "TVozuBancoSicoob", CriarBancoSicoob) \
  BANCO(cobBanrisul, "TVozuBanrisul", CriarBancoBanrisul) \
  BANCO(cobBanestes, "TVozuBancoBanestes", CriarBancoBanestes) \
  BANCO(cobHSBC, "TVozuBancoHSBC", CriarBancoHSBC) \
  BANCO(cobBancoDoNordeste, "TVozuBancoNordeste", CriarBancoNordeste) \
  BANCO(cobBRB, "TVozuBancoBRB", CriarBancoBRB) \
  BANCO(cobBicBanco, "TVozuBancoBic", CriarBancoBic) \
  BANCO(cobBradescoSICOOB, "TVozuBancoBradescoSICOOB", CriarBancoBradescoSICOOB) \
  BANCO(cobBancoSafra, "TVozuBancoSafra", CriarBancoSafra) \
  BANCO(cobSafraBradesco, "TVozuBancoSafraBradesco", CriarBancoSafraBradesco) \
  BANCO(cobBancoCECRED, "TVozuBancoAilos", CriarBancoAilos) \
  BANCO(cobBancoAilos, "TVozuBancoAilos", CriarBancoAilos) \
  BANCO(cobBancoDaAmazonia, "TVozuBancoAmazonia", CriarBancoAmazonia) \
  BANCO(cobBancoDoBrasilSICOOB, "TVozuBancoBrasilSICOOB", CriarBancoBrasilSicoob) \
  BANCO(cobUniprime, "TVozuBancoUniprime", CriarBancoUniprime) \
  BANCO(cobUnicredRS, "TVozuBancoUnicredRS", CriarBancoUnicredRS) \
  BANCO(cobBanese, "TVozuBancoBanese", CriarBancoBanese) \
  BANCO(cobCrediSIS, "TVozuBancoCredisis", CriarBancoCredisis) \
  BANCO(cobUnicredES, "TVozuBancoUnicredES", CriarBancoUnicredES) \
  BANCO(cobBancoCresolSCRS, "TVozuBancoCresolSCRS", CriarBancoCresolSCRS) \
  BANCO(cobCitiBank, "TVozuBancoCitiBank", CriarBancoCitiBank) \
  BANCO(cobBancoABCBrasil, "TVozuBancoABCBrasil", CriarBancoABCBrasil) \
  BANCO(cobDaycoval, "TVozuBancoDaycoval", CriarBancoDaycoval) \
  BANCO(cobUniprimeNortePR, "TVozuBancoSisprime", CriarBancoSisprime) \
  BANCO(cobBancoSisprime, "TVozuBancoSisprime", CriarBancoSisprime) \
  BANCO(cobBancoPine, "TVozuBancoPine", CriarBancoPine) \
  BANCO(cobBancoPineBradesco, "TVozuBancoPineBradesco", CriarBancoPineBradesco) \
  BANCO(cobUnicredSC, "TVozuBancoUnicredSC", CriarBancoUnicredSC) \
  BANCO(cobBancoAlfa, "TVozuBancoAlfa", CriarBancoAlfa) \
  BANCO(cobBancoCresol, "TVozuBancoCresol", CriarBancoCresol) \
  BANCO(cobMoneyPlus, "TVozuBancoBradescoMoneyPlus", CriarBancoMoneyPlus) \
  BANCO(cobBancoC6, "TVozuBancoC6", CriarBancoC6) \
  BANCO(cobBancoRendimento, "TVozuBancoRendimento", CriarBancoRendimento) \
  BANCO(cobBancoInter, "TVozuBancoInter", CriarBancoInter) \
  BANCO(cobBancoSofisaSantander, "TVozuBancoSofisaSantander", CriarBancoSofisaSantander) \
  BANCO(cobBS2, "TVozuBancoBS2", CriarBancoBS2) \
  BANCO(cobPenseBankAPI, "TVozuBancoPenseBank", CriarBancoPenseBank) \
  BANCO(cobBTGPactual, "TVozuBancoBTGPactual", CriarBancoBTGPactual) \
  BANCO(cobBancoOriginal, "TVozuBancoOriginal", CriarBancoOriginal) \
  BANCO(cobBancoVotorantim, "TVozuBancoVotorantim", CriarBancoVotorantim) \
  BANCO(cobBancoPefisa, "TVozuBancoPefisa", CriarBancoPefisa) \
  BANCO(cobBancoFibra, "TVozuBancoFibra", CriarBancoFibra) \
  BANCO(cobBancoSofisaItau, "TVozuBancoSofisaItau", CriarBancoSofisaItau) \
  BANCO(cobBancoIndustrialBrasil, "TVozuBancoIndustrialBrasil", CriarBancoIndustrialBrasil) \
  BANCO(cobBancoAthenaBradesco, "TVozuBancoAthenaBradesco", CriarBancoAthenaBradesco) \
  BANCO(cobBancoQITechSCD, "TVozuBancoQITechSCD", CriarBancoQITechSCD) \
  BANCO(cobBancoUY3, "TVozuBancoUY3", CriarBancoUY3) \
  BANCO(cobBancoBocomBBM, "TVozuBancoBocomBBM", CriarBancoBocomBBM) \
  BANCO(cobBancoCora, "TVozuBancoCora", CriarBancoCora) \
  BANCO(cobBancoSulcredi, "TVozuBancoSulcredi", CriarBancoSulcredi) \
  BANCO(cobBancoCredisan, "TVozuBancoCredisan", CriarBancoCredisan) \
  BANCO(cobBancoSofisa, "TVozuBancoSofisa", CriarBancoSofisa) \
  BANCO(cobBancoVortx, "TVozuBancoVortx", CriarBancoVortx) \
  BANCO(cobBancoAsaas, "TVozuBancoAsaas", CriarBancoAsaas)

// Must be expanded directly in vero::boleto: inside the unnamed namespace below it would declare
// different functions, local to this unit, and not the ones the banks' units define. A creator
// named in several rows, such as CriarBancoBrasil in three, is simply declared again with the same
// signature, which the language allows.
#define VERO_DECLARAR_CRIAR(tipo, classe, criar) std::unique_ptr<TVozuBancoClass> criar(TVozuBanco* owner);
// Expands to nothing, because a row without a layout has no creator to declare.
#define VERO_SEM_DECLARAR(tipo, classe)
VERO_BANCOS(VERO_DECLARAR_CRIAR, VERO_SEM_DECLARAR)

namespace {
// The # operator turns the enumerator into text, so the cobItau row holds both
// TVozuTipoCobranca::cobItau and "cobItau". Renaming an enumerator therefore changes that string
// as well. The closing comma lets the rows follow one another as initialisers.
#define VERO_LINHA_BANCO(tipo, classe, criar) {TVozuTipoCobranca::tipo, #tipo, classe, criar},
// The null creator is what CriarBancoClass tests to fall back to the base class.
#define VERO_LINHA_SEM_LAYOUT(tipo, classe) {TVozuTipoCobranca::tipo, #tipo, classe, nullptr},
// The size comes from the enumeration's count and not from the list, so a surplus row does not
// compile.
constexpr std::array<TVozuBancoTipoInfo, kQuantidadeTiposCobranca> kTiposCobranca{{
    VERO_BANCOS(VERO_LINHA_BANCO, VERO_LINHA_SEM_LAYOUT)
}};
#undef VERO_LINHA_BANCO
#undef VERO_LINHA_SEM_LAYOUT
#undef VERO_DECLARAR_CRIAR
#undef VERO_SEM_DECLARAR
#undef VERO_BANCOS

// Every row sits at its type's ordinal, so a row added out of order fails the build.
constexpr bool TabelaNaOrdem() {
  // A row left out also fails here: without cobSantander at index 4, cobCaixaEconomica would move
  // from 5 to 4 and its ordinal would no longer equal its position.
  for (size_t i = 0; i < kTiposCobranca.size(); ++i)
    if (static_cast<size_t>(kTiposCobranca[i].Tipo) != i) return false;
  return true;
}
static_assert(TabelaNaOrdem(), "the bank switch must list the types in the enumeration's order");
}  // namespace

// Returns a reference into the constant table, so it stays valid for the whole run and the caller
// owns nothing. A value outside the enumeration gets the cobNenhum row instead of an error.
const TVozuBancoTipoInfo& InfoTipoCobranca(TVozuTipoCobranca tipo) {
  // The unsigned conversion turns a negative value into a huge one, so the single upper-bound test
  // below covers both ends.
  const auto ordinal = static_cast<size_t>(tipo);
  return ordinal < kTiposCobranca.size() ? kTiposCobranca[ordinal] : kTiposCobranca[0];
}

// The caller owns the returned layout; owner is passed on as a plain pointer.
std::unique_ptr<TVozuBancoClass> CriarBancoClass(TVozuTipoCobranca tipo, TVozuBanco* owner) {
  const TVozuBancoTipoInfo& info = InfoTipoCobranca(tipo);
  // The creator receives the owner but not the type, so types sharing one, such as
  // cobUniprimeNortePR and cobBancoSisprime, reach it with identical arguments.
  if (info.Criar != nullptr) return info.Criar(owner);
  return std::make_unique<TVozuBancoClass>(owner);
}

}  // namespace vero::boleto
