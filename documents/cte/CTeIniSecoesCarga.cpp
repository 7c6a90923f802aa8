// The INI sections of the cargo, the documents, the previous documents and the modals.

#include "documents/cte/CTeIniSecoes.h"

namespace vero::documents::cte::ini {

void LerCargaSimplificado(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarCargaSimplificado(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerModaisSimplificado(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarModaisSimplificado(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerConteudoNormal(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarConteudoNormal(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerRefCTeCanc(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarRefCTeCanc(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerRodoOS(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarRodoOS(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}

}  // namespace vero::documents::cte::ini
