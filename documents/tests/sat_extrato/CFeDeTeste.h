#pragma once
// A sale of two items (one of them fuel, with a discount and taxes) paid in
// cash with change, and its cancellation: the documents every receipt test
// prints.

#include <string>

#include "documents/sat/vknCFe.h"
#include "documents/sat/vknCFeCanc.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::sat::teste {

inline const std::string kChaveVenda = "35150708723218000186599000040190000215133408";
inline const std::string kChaveCanc = "35150708723218000186599000040190000225133401";

inline Money M(double v) { return Money::FromDouble(v); }

inline void PreencherVenda(TCFe& c) {
  c.Clear();
  c.infCFe.ID = kChaveVenda;
  c.ide.cUF = 35;
  c.ide.nserieSAT = 900004019;
  c.ide.nCFe = 21;
  c.ide.DataHora = vero::rtl::EncodeDateTime(2015, 7, 18, 15, 44, 23, 0);
  c.ide.tpAmb = cnv::TvknTipoAmbiente::taProducao;
  c.ide.assinaturaQRCODE = "QRSIG==";
  c.Emit.CNPJ = "08723218000186";
  c.Emit.xNome = "TANCA INFORMATICA EIRELI";
  c.Emit.xFant = "TANCA";
  c.Emit.EnderEmit.xLgr = "RUA ENGENHEIRO JORGE OLIVA";
  c.Emit.EnderEmit.nro = "73";
  c.Emit.EnderEmit.xBairro = "VILA MASCOTE";
  c.Emit.EnderEmit.xMun = "SAO PAULO";
  c.Emit.EnderEmit.CEP = 4362060;
  c.Emit.IE = "149626224113";
  c.Emit.IM = "123123";
  c.Emit.cRegTrib = cnv::TvknRegTrib::RTRegimeNormal;
  auto& i1 = c.Det.New();
  i1.nItem = 1;
  i1.Prod.cProd = "7894321722016";
  i1.Prod.xProd = "TODDYNHO 200 ML";
  i1.Prod.qCom = 1;
  i1.Prod.uCom = "UN";
  i1.Prod.vUnCom = 2;
  i1.Prod.vProd = M(2);
  auto& i2 = c.Det.New();
  i2.nItem = 2;
  i2.Prod.cProd = "P2";
  i2.Prod.xProd = "GASOLINA COMUM";
  i2.Prod.qCom = 1.5;
  i2.Prod.uCom = "L";
  i2.Prod.vUnCom = 5.499;
  i2.Prod.Combustivel = true;
  i2.Prod.vProd = M(8.25);
  i2.Prod.vDesc = M(0.25);
  i2.Imposto.vItem12741 = M(1.10);
  c.Total.ICMSTot.vProd = M(10.25);
  c.Total.ICMSTot.vDesc = M(0.25);
  c.Total.vCFe = M(10);
  c.Total.vCFeLei12741 = M(1.10);
  auto& mp = c.Pagto.New();
  mp.cMP = cnv::TvknCodigoMP::mpDinheiro;
  mp.vMP = M(20);
  c.Pagto.vTroco = M(10);
  c.InfAdic.infCpl = "Obrigado;Volte sempre";
  auto& obs = c.obsFisco.New();
  obs.xCampo = "xCampo1";
  obs.xTexto = "xTexto1";
}

inline void PreencherCancelamento(TCFeCanc& c) {
  c.Clear();
  c.infCFe.ID = kChaveCanc;
  c.infCFe.chCanc = "CFe" + kChaveVenda;
  c.ide.cUF = 35;
  c.ide.nserieSAT = 900004019;
  c.ide.nCFe = 22;
  c.ide.DataHora = vero::rtl::EncodeDateTime(2015, 7, 18, 16, 0, 5, 0);
  c.ide.assinaturaQRCODE = "CANCSIG==";
  c.Total.vCFe = M(10);
}

}  // namespace vero::documents::sat::teste
