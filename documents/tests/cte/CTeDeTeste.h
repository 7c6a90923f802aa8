#pragma once
// The CT-e writer tests' fixture: a small CT-e of São Paulo in layout
// 4.00, and the States' clock for the offsets.

#include "documents/cte/CTeClass.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "documents/tests/core_dfe/FusoDoEstado.h"

namespace vero::documents::cte::testes {

using vero::rtl::EncodeDateTime;

using vero::documents::testes::FusoDoEstado;

// A small CT-e of São Paulo, layout 4.00.
inline void Preencher(TCTe& cte) {
  cte.infCte.versao = 4.00;
  TIde& ide = cte.ide;
  ide.cUF = 35;
  ide.cCT = 12345678;
  ide.CFOP = 5353;
  ide.natOp = "PRESTACAO DE SERVICO";
  ide.mod = 57;
  ide.serie = 1;
  ide.nCT = 123;
  ide.dhEmi = EncodeDateTime(2024, 1, 15, 10, 30, 0, 0);
  ide.tpImp = TVozuTipoImpressao::tiRetrato;
  ide.tpEmis = TVozuTipoEmissao::teNormal;
  ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
  ide.verProc = "1.0";
  ide.cMunEnv = 3550308;
  ide.xMunEnv = "SAO PAULO";
  ide.UFEnv = "SP";
  ide.cMunIni = 3550308;
  ide.xMunIni = "SAO PAULO";
  ide.UFIni = "SP";
  ide.cMunFim = 3304557;
  ide.xMunFim = "RIO DE JANEIRO";
  ide.UFFim = "RJ";
  ide.indIEToma = TindIEDest::inContribuinte;
  cte.emit.CNPJ = "11222333000181";
  cte.emit.IE = "111.222.333.444";
  cte.emit.xNome = "TRANSPORTADORA TESTE";
  cte.emit.CRT = TCRT::crtRegimeNormal;
  TEnderEmit& e = cte.emit.enderEmit;
  e.xLgr = "RUA A";
  e.nro = "10";
  e.xBairro = "CENTRO";
  e.cMun = 3550308;
  e.xMun = "SAO PAULO";
  e.CEP = 1001000;
  e.UF = "SP";
  // The cargo's one required text, in the CT-e and in the simplified CT-e.
  cte.infCTeNorm.infCarga.proPred = "DIVERSOS";
  cte.infCarga.proPred = "DIVERSOS";
  // The CT-e OS's service, required there.
  cte.infCTeNorm.infServico.xDescServ = "TRANSPORTE";
  // The road modal's required registrations: the carrier's RNTRC (CT-e and
  // simplified CT-e) and the CT-e OS's charter authorisation.
  cte.infCTeNorm.rodo.RNTRC = "12345678";
  cte.infModal.rodo.RNTRC = "12345678";
  cte.infCTeNorm.rodoOS.TAF = "123456789012";
  cte.vPrest.vTPrest = Currency::FromDouble(100);
  cte.vPrest.vRec = Currency::FromDouble(100);
  cte.compl_.Entrega.TipoData = TvkteTipoDataPeriodo::tdNaoInformado;
  cte.compl_.Entrega.TipoHora = TvkteTipoHorarioIntervalo::thNaoInformado;
}

}  // namespace vero::documents::cte::testes
