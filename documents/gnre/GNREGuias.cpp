#include "documents/gnre/GNREGuias.h"

#include "documents/gnre/GNREGuiasIni.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::gnre {

namespace {

template <typename G>
void LerSecao(const vero::rtl::TMemIniFile& AIni, const char* ASecao, G& AGrupo, Tabela<G> ACampos) {
  if (AIni.SectionExists(ASecao)) LerCamposIni(AIni, ASecao, AGrupo, ACampos);
}

void LerCamposExtras(const vero::rtl::TMemIniFile& AIni, TCampoExtraCollection& ALista) {
  ALista.Clear();
  for (int n = 1;; ++n) {
    const std::string secao = "CampoExtra" + vero::rtl::IntToStr(n);
    const std::string codigo = AIni.ReadString(secao, "codigo", "FIM");
    if (codigo.empty() || codigo == "FIM") break;
    TCampoExtra& c = ALista.New()->CampoExtra;
    c.codigo = vero::rtl::StrToIntDef(codigo, 0);
    c.tipo = AIni.ReadString(secao, "tipo", "");
    c.valor = AIni.ReadString(secao, "valor", "");
  }
  if (ALista.Count() == 0 && AIni.SectionExists("CampoExtra")) {
    TCampoExtra& c = ALista.New()->CampoExtra;
    c.codigo = AIni.ReadInteger("CampoExtra", "codigo", 0);
    c.tipo = AIni.ReadString("CampoExtra", "tipo", "");
    c.valor = AIni.ReadString("CampoExtra", "valor", "");
  }
}

}  // namespace

void LerGNREIni(TGNRE& AGNRE, std::string_view AIni) {
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIni, ini);
  LerSecao(ini, "Emitente", AGNRE.Emitente, campos_ini::kEmitente);
  LerSecao(ini, "Complemento", AGNRE, campos_ini::kComplemento);
  LerSecao(ini, "Referencia", AGNRE, campos_ini::kReferencia);
  LerSecao(ini, "Destinatario", AGNRE.Destinatario, campos_ini::kDestinatario);
  LerCamposExtras(ini, AGNRE.camposExtras);
}

}  // namespace vero::documents::gnre
