// The INI sections of the closing groups, substitution, simplified CT-e, CT-e OS, GTV-e,
// protocol, payment and IBS/CBS.

#include "documents/cte/CTeIniSecoes.h"

namespace vero::documents::cte::ini {

void LerInfPercurso(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarInfPercurso(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerToma(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarToma(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerDet(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarDet(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerTotal(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarTotal(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerCobr(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarCobr(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerInfCteSub(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarInfCteSub(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerIBSCBS(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarIBSCBS(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerPgtoVinc(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarPgtoVinc(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerComplementados(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarComplementados(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerInfServico(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarInfServico(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerInfDocRef(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarInfDocRef(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerSeg(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarSeg(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerInfGTVe(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarInfGTVe(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerOrigem(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarOrigem(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerDestino(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarDestino(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerDetGTV(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarDetGTV(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerAutXML(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarAutXML(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerInfRespTec(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarInfRespTec(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerInfCTeSupl(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarInfCTeSupl(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}
void LerProcCTe(const TCustomIniFile& /*ini*/, TCTe& /*cte*/, const TOpcoesLeituraIni& /*o*/) {}
void GravarProcCTe(TCustomIniFile& /*ini*/, const TCTe& /*cte*/) {}

}  // namespace vero::documents::cte::ini
