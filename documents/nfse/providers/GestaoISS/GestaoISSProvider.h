#pragma once
// Kept while other providers include it for the ABRASF service namespace,
// now in the client table's header; GestaoISS itself is made from its rows.

#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
