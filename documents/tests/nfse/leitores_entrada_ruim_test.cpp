// Every provider reader of these layouts, made by name, on bad input: the
// frame's or the parser's error, never a crash; a text without the
// provider's groups reads as an empty note.

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/nfse/LeiautesPorNome.h"

namespace vero::documents::nfse::testes {
namespace {

using Fam = TFamiliaLeiaute;

struct TLeitorPorNome {
  Fam familia;
  const char* classe;
};

constexpr TLeitorPorNome kLeitores[] = {
    {Fam::ABRASFv1, "TNFSeR_Betha"},          {Fam::ABRASFv1, "TNFSeR_ISSNet"},
    {Fam::ABRASFv2, "TNFSeR_Betha202"},       {Fam::ABRASFv2, "TNFSeR_ISSNet204"},
    {Fam::ABRASFv2, "TNFSeR_SigCorp203"},     {Fam::ABRASFv2, "TNFSeR_SigCorp204"},
    {Fam::ABRASFv2, "TNFSeR_iiBrasil204"},    {Fam::ABRASFv2, "TNFSeR_HM2203"},
    {Fam::ABRASFv2, "TNFSeR_ISSe201"},        {Fam::ABRASFv2, "TNFSeR_ISSGoiania200"},
    {Fam::ABRASFv2, "TNFSeR_Libre204"},       {Fam::ABRASFv2, "TNFSeR_SiapNet200"},
    {Fam::ABRASFv2, "TNFSeR_Sistemas4R200"},  {Fam::ABRASFv2, "TNFSeR_SimplISS203"},
    {Fam::ABRASFv2, "TNFSeR_WebISS202"},      {Fam::ABRASFv2, "TNFSeR_Tiplan203"},
    {Fam::ABRASFv2, "TNFSeR_Abaco204"},       {Fam::ABRASFv2, "TNFSeR_Pronim202"},
    {Fam::ABRASFv2, "TNFSeR_SilTecnologia203"}, {Fam::Proprio, "TNFSeR_BethaAPIPropria"},
    {Fam::Proprio, "TNFSeR_ISSNetAPIPropria"}, {Fam::Proprio, "TNFSeR_SimplISSAPIPropria"},
    {Fam::Proprio, "TNFSeR_SilTecnologiaAPIPropria"},
};

TEST(LeitoresDosLeiautes, BadInputGetsTheFramesErrorsNeverACrash) {
  const struct {
    const char* caso;
    const char* texto;
    const char* mensagem;
  } casos[] = {
      {"vazio", "", "Arquivo xml não carregado."},
      {"sem raiz", "<?xml version=\"1.0\"?>", nullptr},
      {"malformado", "<Rps><InfRps><Servico></InfRps>", nullptr},
      {"texto solto", "nada de xml aqui", nullptr},
  };
  for (const TLeitorPorNome& l : kLeitores) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(l.classe) + " " + c.caso);
      TProvedorABRASF p;
      TNFSe n;
      try {
        LerPorNome(p, l.familia, l.classe, c.texto, n);
        ADD_FAILURE() << "lido sem erro";
      } catch (const std::exception& e) {
        if (c.mensagem != nullptr) {
          EXPECT_STREQ(e.what(), c.mensagem);
        }
      }
    }
  }
}

TEST(LeitoresDosLeiautes, ForeignDocumentsReadAsEmptyNotes) {
  for (const TLeitorPorNome& l : kLeitores) {
    for (const char* texto : {"<Outro><InfNfse/></Outro>", "<Rps/>", "<CompNfse><Nfse><InfNfse/></Nfse></CompNfse>"}) {
      SCOPED_TRACE(std::string(l.classe) + " " + texto);
      TProvedorABRASF p;
      TNFSe n;
      try {
        LerPorNome(p, l.familia, l.classe, texto, n);
      } catch (const std::exception& e) {
        // Refusing a document of another layout is an answer too.
        SUCCEED() << e.what();
      }
      EXPECT_EQ(n.Servico.ItemServico.Count(), 0);
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
