#include "monitor/command/SecoesIni.h"

#include <string>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::monitor {

namespace {

bool Corresponde(const std::string& ASecao, std::string_view ANome) {
  const std::string secao = vero::rtl::LowerCase(ASecao);
  if (ANome.ends_with('*')) return secao.starts_with(vero::rtl::LowerCase(ANome.substr(0, ANome.size() - 1)));
  return secao == vero::rtl::LowerCase(ANome);
}

}  // namespace

void ExigirSecaoIni(std::string_view AIniOuArquivo, std::initializer_list<std::string_view> ASecoes,
                    std::string_view ADocumento) {
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIniOuArquivo, ini);
  vero::rtl::TStringList secoes;
  ini.ReadSections(secoes);
  for (int i = 0; i < secoes.Count(); ++i)
    for (std::string_view nome : ASecoes)
      if (Corresponde(secoes[i], nome)) return;
  const std::string origem =
      vero::foundation::TextoPareceINI(AIniOuArquivo) ? std::string("informado") : vero::rtl::TrechoEntrada(AIniOuArquivo);
  std::string_view raiz = ASecoes.size() > 0 ? *ASecoes.begin() : std::string_view();
  if (raiz.ends_with('*')) raiz.remove_suffix(1);
  throw vero::rtl::Exception("O INI " + origem + " não traz nenhuma seção " + std::string(ADocumento) +
                             ": falta a seção [" + std::string(raiz) + "].");
}

}  // namespace vero::monitor
