/*
 * Checks the event-type converters that the document families share: codes, short names, the
 * lookup from a family name to that family's code reader, and the lookup from a schema file name
 * to its enum value. StrToTpEventoDFe picks a reader by family name and reports through its ok
 * argument whether the code was accepted. The registry behind it is shared by the whole process,
 * so the registration test adds a made-up family name and leaves the readers registered at
 * start-up in place.
 */
#include "documents/core/DedoVAdConversao.h"
#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/core/vkteConversaoCTe.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "documents/core/vknConversao.h"
#include "foundation/base/VozuException.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::vknConversao {
namespace {

using TE = TvknTpEvento;

TEST(vknConversaoEventos, CodesComeFromTheCommonTable) {
  EXPECT_EQ(TpEventoToStr(TE::teNaoMapeado), "-99999");
  EXPECT_EQ(TpEventoToStr(TE::teCTeAutorizado), "000000");
  // Two event types write 110112, so the code alone does not identify the type; reading it back
  // needs the family as well.
  EXPECT_EQ(TpEventoToStr(TE::teCancSubst), "110112");
  EXPECT_EQ(TpEventoToStr(TE::teEncerramento), "110112");
  EXPECT_EQ(TpEventoToStr(TE::teAtualizacaoDataPrevisaoEntrega), "112150");
}

TEST(vknConversaoEventos, ShortNames) {
  const TE semNome[] = {TE::teComprEntrega,           TE::teCancComprEntrega,       TE::teInclusaoDFe,
                        TE::teAutorizadoSubstituicao, TE::teAutorizadoAjuste,       TE::teLiberacaoPrazoCancelado,
                        TE::tePagamentoOperacao,      TE::teConfirmaServMDFe,       TE::teAlteracaoPagtoServMDFe,
                        TE::teInsucessoEntregaNFe,    TE::teCancInsucessoEntregaNFe};
  int comNome = 0;
  // Walks the ordinals by cast, so it relies on a gapless enum; a value declared after
  // teCancVinculoPgto would not be visited.
  for (int i = 0; i <= static_cast<int>(TE::teCancVinculoPgto); ++i) {
    const auto v = static_cast<TE>(i);
    const bool semCurto = std::find(std::begin(semNome), std::end(semNome), v) != std::end(semNome);
    const std::string curto = TpEventoToDescStr(v);
    EXPECT_EQ(curto.empty(), semCurto) << i;
    if (!semCurto) {
      ++comNome;
      EXPECT_EQ(curto, core::TipoEventoToDescricao(v)) << i;
    }
  }
  // The 85 named values and the 11 listed in semNome make up the 96 ordinals from 0 to 95, so a
  // new event type changes this count.
  EXPECT_EQ(comNome, 85);
  EXPECT_EQ(TpEventoToDescStr(TE::teCancSubst), "CancelamentoPorSubstituicao");
  EXPECT_EQ(TpEventoToDescStr(TE::teInclusaoDFe), "");
  EXPECT_EQ(TpEventoToDescStr(TE::teCCe), "CCe");
}

// Refuses with teMultiModal instead of teNaoMapeado, so a refusal by this reader can be told from
// a family name that was not found.
TvknTpEvento LeitorTeste(bool& ok, std::string_view codigo) {
  ok = codigo == "1";
  return ok ? TE::teGTV : TE::teMultiModal;
}

// Accepts whatever code it gets and answers teEPEC, which LeitorTeste does not give, so a replaced
// registration would show.
TvknTpEvento OutroLeitorTeste(bool& ok, std::string_view) {
  ok = true;
  return TE::teEPEC;
}

TEST(vknConversaoEventos, RegistryFindsTheNFeReaderInAnyCase) {
  for (const char* familia : {"nfe", "NFe", "NFE"}) {
    bool ok = false;
    EXPECT_EQ(StrToTpEventoDFe(ok, "110110", familia), TE::teCCe) << familia;
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  EXPECT_EQ(StrToTpEventoDFe(ok, "110112", "NFe"), TE::teCancSubst);
  EXPECT_EQ(StrToTpEventoDFe(ok, "110113", "NFe"), TE::teNaoMapeado);  // the reader's own answer
  EXPECT_FALSE(ok);
  // Set back to true so that the false expected below must be written by the lookup itself, as no
  // reader runs for an unregistered family.
  ok = true;
  EXPECT_EQ(StrToTpEventoDFe(ok, "110110", "GNRE"), TE::teNaoMapeado);
  EXPECT_FALSE(ok);
}

TEST(vknConversaoEventos, StartUpRegistersEveryFamilyReader) {
  using Leitor = TvknTpEvento (*)(bool&, std::string_view);
  const std::pair<const char*, Leitor> familias[] = {
      {"CTe", &vero::documents::vkteConversaoCTe::StrToTpEventoCTe},
      {"BPe", &vero::documents::DedoVAdConversao::StrToTpEventoBPe},
      {"MDFe", &vero::documents::vkmdfeConversaoMDFe::StrToTpEventoMDFe},
  };
  for (const auto& [familia, leitor] : familias) {
    bool okProprio = false, okRegistro = false;
    // The family's own reader supplies the expected value, so the test ties the registry to that
    // reader without fixing which event 110111 stands for.
    TvknTpEvento esperado = leitor(okProprio, "110111");
    ASSERT_TRUE(okProprio) << familia;
    EXPECT_EQ(StrToTpEventoDFe(okRegistro, "110111", familia), esperado) << familia;
    EXPECT_TRUE(okRegistro) << familia;
  }
}

TEST(vknConversaoEventos, FirstRegistrationOfANameStays) {
  RegisterStrToTpEventoDFe(LeitorTeste, "Teste-Família");
  RegisterStrToTpEventoDFe(OutroLeitorTeste, "teste-família");  // only a-z are raised: same name
  bool ok = false;
  EXPECT_EQ(StrToTpEventoDFe(ok, "1", "TESTE-FAMíLIA"), TE::teGTV);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTpEventoDFe(ok, "2", "teste-famíliA"), TE::teMultiModal);
  EXPECT_FALSE(ok);
  // A letter outside a-z keeps its case, so this is another name.
  EXPECT_EQ(StrToTpEventoDFe(ok, "1", "TESTE-FAMÍLIA"), TE::teNaoMapeado);
  EXPECT_FALSE(ok);
  // The NF-e reader registered at start-up is not displaced either.
  RegisterStrToTpEventoDFe(OutroLeitorTeste, "nFe");
  EXPECT_EQ(StrToTpEventoDFe(ok, "210200", "NFe"), TE::teManifDestConfirmacao);
}

TEST(vknConversaoEventos, DistributedDocumentSchemas) {
  using S = core::TSchemaDFe;
  const std::pair<const char*, S> casos[] = {
      {"resNFe_v1.01.xsd", S::schresNFe},
      {"resNFe", S::schresNFe},
      {"schresNFe", S::schresNFe},
      {"procEventoNFe_v1.00.xsd", S::schprocEventoNFe},
      {"PROCNFE_v4.00.xsd", S::schprocNFe},  // letter case of the name is ignored
      {"procCTeOS_v4.00.xsd", S::schprocCTeOS},
      {"procCTe_v4.00.xsd", S::schprocCTe},
      {"procGTVe_v4.00.xsd", S::schprocGTVe},
      {"procCTeSimp_v4.00.xsd", S::schprocCTeSimp},
      {"resEvento_v1.01.xsd", S::schresEvento},
  };
  // The text is cut at the underscore and gains the prefix "sch" when it lacks it:
  // "resNFe_v1.01.xsd" becomes "schresNFe".
  for (const auto& [texto, valor] : casos) EXPECT_EQ(StrToSchemaDFe(texto), valor) << texto;
  const std::pair<const char*, const char*> recusados[] = {
      {"resXYZ_v1.00.xsd", "\"schresXYZ\" não é um valor TSchemaDFe válido."},
      {"", "\"sch\" não é um valor TSchemaDFe válido."},
      // "sch" is looked for in exact case: "SCHresNFe" gains a second prefix.
      {"SCHresNFe", "\"schSCHresNFe\" não é um valor TSchemaDFe válido."},
  };
  for (const auto& [texto, mensagem] : recusados) {
    // Handlers are tried in order, so the library's exception is caught first, before a handler
    // for a possible base class could accept it.
    try {
      StrToSchemaDFe(texto);
      ADD_FAILURE() << texto;
    } catch (const vero::foundation::EVozuException&) {
      ADD_FAILURE() << "raised the library's exception for " << texto;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(e.Message(), mensagem);
    }
  }
}

}  // namespace
}  // namespace vero::documents::vknConversao
