#pragma once
// The BP-e ticket the tests send as INI, and the same ticket with some keys
// given values of their own (the issuer of the test certificate, a date of
// the run, a number the stand-in has not seen).

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vero::testsupport {

// A road ticket of São Paulo as a program would send it: no "versao",
// "tpAmb" or "cUF", section and key names in other cases than the writer's.
inline constexpr const char* cBilheteBPeIni = R"([infBPe]
[IDE]
mod=63
serie=1
nBP=123
cBP=10203040
modal=1
dhEmi=15/01/2024 10:30:00
tpEmis=1
verProc=Vero 1.0
tpBPe=0
indPres=1
UFIni=SP
cMunIni=3550308
UFFim=RJ
cMunFim=3304557
[emit]
CNPJ=11222333000181
IE=111222333444
xNome=VIACAO EXEMPLO LTDA
xFant=EXEMPLO
TAR=TAR123
IM=12345
CNAE=4922101
CRT=3
xLgr=RUA DAS FLORES
nro=100
xBairro=CENTRO
cMun=3550308
xMun=SAO PAULO
CEP=1310100
UF=SP
fone=1133334444
Email=contato@exemplo.com.br
[comp]
xNome=JOAO DA SILVA
CNPJCPF=11144477735
IE=ISENTO
xLgr=AVENIDA BRASIL
nro=5
xBairro=JARDIM
cMun=3550308
xMun=SAO PAULO
CEP=1310100
UF=SP
cPais=1058
xPais=BRASIL
[agencia]
xNome=AGENCIA RODOVIARIA
CNPJ=11222333000181
xLgr=AVENIDA BRASIL
nro=5
xBairro=JARDIM
cMun=3550308
xMun=SAO PAULO
CEP=1310100
UF=SP
cPais=1058
xPais=BRASIL
[infPassagem]
cLocOrig=1
xLocOrig=TERMINAL TIETE
cLocDest=2
xLocDest=RODOVIARIA NOVO RIO
dhEmb=16/01/2024 08:00:00
dhValidade=16/01/2025 08:00:00
[infPassageiro]
xNome=MARIA SOUZA
CPF=11144477735
tpDoc=1
nDoc=123456789
dNasc=20/05/1990
[infViagem001]
cPercurso=SP-RJ
xPercurso=SAO PAULO - RIO DE JANEIRO
tpViagem=00
tpServ=2
tpAcomodacao=1
tpTrecho=3
dhViagem=16/01/2024 08:00:00
dhConexao=16/01/2024 12:00:00
Prefixo=12345
Poltrona=12
Plataforma=5
[infValorBPe]
vBP=150.50
vDesconto=0
vPgto=150,50
vTroco=0
[Comp001]
tpComp=01
vComp=150.50
[Imp]
vTotTrib=20
[ICMS]
CST=00
vBC=150.50
pICMS=12
vICMS=18.06
[pag01]
tpag=03
vPag=150.50
tpIntegra=2
CNPJ=11222333000181
tBand=01
cAut=A1
nParcelas=0
[autXML01]
CNPJCPF=11.222.333/0001-81
[infAdic]
infCpl=BOA VIAGEM
[infRespTec]
CNPJ=11222333000181
xContato=FULANO
email=fulano@exemplo.com.br
fone=1133334444
)";

// The ticket with the first line of each named key set to another value;
// later sections that repeat the key keep theirs ("CNPJ" is the issuer's).
inline std::string BilheteBPeIniCom(std::initializer_list<std::pair<std::string_view, std::string>> valores) {
  std::string ini = cBilheteBPeIni;
  for (const auto& [chave, valor] : valores) {
    const std::string linha = "\n" + std::string(chave) + "=";
    const size_t p = ini.find(linha);
    if (p == std::string::npos) throw std::invalid_argument("chave fora do bilhete: " + std::string(chave));
    const size_t inicio = p + linha.size();
    ini.replace(inicio, ini.find('\n', inicio) - inicio, valor);
  }
  return ini;
}

}  // namespace vero::testsupport
