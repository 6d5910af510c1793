// Everything in memory that belongs to one account rather than to the run.
#pragma once

// Empties every holding, so that whoever logs in next does not see the last player's things.
void forgetAccount();
